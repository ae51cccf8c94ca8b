#include "layout/SpriteLoader.h"

#include "layout/LayoutNames.h"
#include "layout/LayoutReader.h"
#include "scene/Sprite.h"

namespace engine {

SpriteLoader* SpriteLoader::loader() {
    auto* loader = new SpriteLoader();
    loader->autorelease();
    return loader;
}

SpriteFrame* SpriteLoader::spriteFrameNamed(const std::string& name) {
    if (name.empty()) return nullptr;
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) return frame;
    TextureCache* textures = TextureCache::getInstance();
    if (!textures->hasImage(name)) return nullptr;
    return SpriteFrame::create(name, Rect(Vec2::ZERO, textures->imageSize(name)));
}

Node* SpriteLoader::createNode(Node*, LayoutReader*) { return Sprite::create(); }

bool SpriteLoader::onHandleProperty(Node* node, const std::string& name, const LayoutJson& value,
                                    LayoutReader* reader) {
    auto* sprite = nodeAs<Sprite>(node);
    if (!sprite) return NodeLoader::onHandleProperty(node, name, value, reader);
    if (layoutNameIs(name, "frame")) {
        const std::string* frameName = LayoutValue::text(value);
        if (!frameName) {
            reader->reportBadProperty(node, name, "expects a frame or image name");
        } else if (!sprite->setSpriteFrame(*frameName)) {  // a frame of the cache, under its own name
            if (SpriteFrame* frame = spriteFrameNamed(*frameName))
                sprite->setSpriteFrame(frame);
            else
                reader->reportBadProperty(node, name, "missing frame \"" + *frameName + "\"");
        }
    } else if (layoutNameIs(name, "flipX") || layoutNameIs(name, "flipY")) {
        bool flipped = false;
        if (!LayoutValue::toBool(value, flipped))
            reader->reportBadProperty(node, name, "expects a boolean");
        else if (layoutNameIs(name, "flipX"))
            sprite->setFlippedX(flipped);
        else
            sprite->setFlippedY(flipped);
    } else {
        return NodeLoader::onHandleProperty(node, name, value, reader);
    }
    return true;
}

}  // namespace engine
