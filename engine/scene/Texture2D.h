#pragma once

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

    // Linear (anti-aliased) or nearest (aliased) sampling; aliased at first.
    void setAntiAliasTexParameters() { _antiAlias = true; }
    void setAliasTexParameters() { _antiAlias = false; }
    bool isAntiAlias() const { return _antiAlias; }

private:
    friend class TextureCache;
    Texture2D(std::string name, const Size& size) : _name(std::move(name)), _size(size) {}

    std::string _name;
    Size _size;
    std::string _alphaTextureName;
    bool _antiAlias = false;
};

}  // namespace engine
