#pragma once

#include <string>
#include <unordered_map>

#include "scene/Node.h"

namespace engine {

// A named rectangle of a sprite sheet; no pixels are kept.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(const std::string& textureName, const Rect& rect);

    const std::string& getTextureName() const { return _textureName; }
    const Rect& getRect() const { return _rect; }
    const Size& getOriginalSize() const { return _rect.size; }

private:
    SpriteFrame(std::string textureName, const Rect& rect) : _textureName(std::move(textureName)), _rect(rect) {}

    std::string _textureName;
    Rect _rect;
};

// Sprite frames by name.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    // Releases the frames it holds (otherwise lost at exit and reported as leaks).
    ~SpriteFrameCache();

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();
    size_t count() const { return _frames.size(); }

private:
    std::unordered_map<std::string, SpriteFrame*> _frames;
};

// Which images are known and how large they are; no pixels are kept.
class TextureCache {
public:
    static TextureCache* getInstance();
    static void setPVRImagesHavePremultipliedAlpha(bool premultiplied);
    static bool getPVRImagesHavePremultipliedAlpha();

    void addImage(const std::string& path, const Size& size);
    bool hasImage(const std::string& path) const;
    Size imageSize(const std::string& path) const;
    void removeTextureForKey(const std::string& path);
    void removeAllTextures();

private:
    std::unordered_map<std::string, Size> _images;
};

// A picture: a texture or a sprite frame, remembered by name.
class Sprite : public Node {
public:
    static Sprite* create();
    // Null when the image is unknown to the texture cache.
    static Sprite* create(const std::string& fileName);
    // Null when the frame is not in the frame cache.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);

    void setSpriteFrame(SpriteFrame* frame);
    bool setSpriteFrame(const std::string& frameName);
    // The frame or texture name the sprite shows; empty when none.
    const std::string& getDisplayName() const { return _displayName; }
    SpriteFrame* getSpriteFrame() const { return _frame; }
    bool isFlippedX() const { return _flippedX; }
    void setFlippedX(bool flipped) { _flippedX = flipped; }
    bool isFlippedY() const { return _flippedY; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    std::string getDescription() const override { return "Sprite"; }

    ~Sprite() override;

protected:
    Sprite();

private:
    SpriteFrame* _frame = nullptr;
    std::string _displayName;
    bool _flippedX = false;
    bool _flippedY = false;
};

}  // namespace engine
