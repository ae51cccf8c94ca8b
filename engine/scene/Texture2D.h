#pragma once

#include <cstdint>
#include <string>

#include "base/Geometry.h"
#include "base/Ref.h"

namespace engine {

// A picture known to the texture cache: its name, its size in pixels and how it is sampled. No
// pixels are kept. Made and kept by the TextureCache; others may retain it.
class Texture2D : public Ref {
public:
    // The texture cache's key.
    const std::string& getName() const { return _name; }
    const Size& getContentSizeInPixels() const { return _size; }
    int getPixelsWide() const { return static_cast<int>(_size.width); }
    int getPixelsHigh() const { return static_cast<int>(_size.height); }

    // The texture that holds this one's alpha in its red channel (split-alpha packs); empty when
    // the texture keeps its own alpha.
    const std::string& getAlphaTextureName() const { return _alphaTextureName; }
    void setAlphaTextureName(const std::string& name) { _alphaTextureName = name; }
    bool hasAlphaTexture() const { return !_alphaTextureName.empty(); }

    // Sampling and wrapping, by their GL values; nearest and clamped at first.
    static constexpr uint32_t kNearest = 0x2600;      ///< GL_NEAREST
    static constexpr uint32_t kLinear = 0x2601;       ///< GL_LINEAR
    static constexpr uint32_t kRepeat = 0x2901;       ///< GL_REPEAT
    static constexpr uint32_t kClampToEdge = 0x812F;  ///< GL_CLAMP_TO_EDGE
    struct TexParams {
        uint32_t minFilter = kNearest;
        uint32_t magFilter = kNearest;
        uint32_t wrapS = kClampToEdge;
        uint32_t wrapT = kClampToEdge;
    };
    void setTexParameters(const TexParams& params) { _params = params; }
    const TexParams& getTexParameters() const { return _params; }

    // Linear (anti-aliased) or nearest (aliased) sampling; aliased at first.
    void setAntiAliasTexParameters() { _params.minFilter = _params.magFilter = kLinear; }
    void setAliasTexParameters() { _params.minFilter = _params.magFilter = kNearest; }
    bool isAntiAlias() const { return _params.minFilter == kLinear; }

private:
    friend class TextureCache;
    Texture2D(std::string name, const Size& size) : _name(std::move(name)), _size(size) {}

    std::string _name;
    Size _size;
    std::string _alphaTextureName;
    TexParams _params;
};

}  // namespace engine
