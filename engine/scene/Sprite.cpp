#include "scene/Sprite.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& textureName, const Rect& rect) {
    auto* frame = new SpriteFrame(textureName, rect);
    frame->autorelease();
    return frame;
}

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return &cache;
}

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    frame->retain();
    auto [it, inserted] = _frames.emplace(name, frame);
    if (!inserted) {
        it->second->release();
        it->second = frame;
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = _frames.find(name);
    return it == _frames.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = _frames.find(name);
    if (it == _frames.end()) return;
    it->second->release();
    _frames.erase(it);
}

void SpriteFrameCache::removeSpriteFrames() {
    for (auto& [name, frame] : _frames) frame->release();
    _frames.clear();
}

namespace {
bool g_pvrPremultiplied = false;
}

TextureCache* TextureCache::getInstance() {
    static TextureCache cache;
    return &cache;
}

void TextureCache::setPVRImagesHavePremultipliedAlpha(bool premultiplied) { g_pvrPremultiplied = premultiplied; }
bool TextureCache::getPVRImagesHavePremultipliedAlpha() { return g_pvrPremultiplied; }

void TextureCache::addImage(const std::string& path, const Size& size) { _images[path] = size; }
bool TextureCache::hasImage(const std::string& path) const { return _images.count(path) != 0; }

Size TextureCache::imageSize(const std::string& path) const {
    auto it = _images.find(path);
    return it == _images.end() ? Size::ZERO : it->second;
}

void TextureCache::removeTextureForKey(const std::string& path) { _images.erase(path); }
void TextureCache::removeAllTextures() { _images.clear(); }

Sprite::Sprite() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }

Sprite::~Sprite() {
    if (_frame) _frame->release();
}

Sprite* Sprite::create() {
    auto* sprite = new Sprite();
    return autoreleasedOrNull(sprite, sprite->init());
}

Sprite* Sprite::create(const std::string& fileName) {
    TextureCache* textures = TextureCache::getInstance();
    if (!textures->hasImage(fileName)) return nullptr;
    auto* sprite = new Sprite();
    bool ok = sprite->init();
    sprite->_displayName = fileName;
    sprite->setContentSize(textures->imageSize(fileName));
    return autoreleasedOrNull(sprite, ok);
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) return nullptr;
    Sprite* sprite = createWithSpriteFrame(frame);
    if (sprite) sprite->_displayName = frameName;
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* sprite = new Sprite();
    bool ok = sprite->init();
    sprite->setSpriteFrame(frame);
    return autoreleasedOrNull(sprite, ok);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame || frame == _frame) return;
    frame->retain();
    if (_frame) _frame->release();
    _frame = frame;
    _displayName = frame->getTextureName();
    setContentSize(frame->getOriginalSize());
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) return false;
    setSpriteFrame(frame);
    _displayName = frameName;
    return true;
}

}  // namespace engine
