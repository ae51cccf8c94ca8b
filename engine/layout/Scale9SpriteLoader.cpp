/*
 * Creates nine-slice sprites and applies their frame, preferred size and insets.
 * NodeLoader::setProperties drives it one name at a time, in file order, and names not handled
 * here go on to the base loader. Bad values are reported through the reader and still count as
 * handled.
 */
#include "layout/Scale9SpriteLoader.h"

#include "layout/LayoutNames.h"
#include "layout/LayoutReader.h"
#include "layout/SpriteLoader.h"
#include "scene/Sprite.h"
#include "ui/Scale9Sprite.h"

namespace engine {

Scale9SpriteLoader* Scale9SpriteLoader::loader() {
    auto* loader = new Scale9SpriteLoader();
    loader->autorelease();
    return loader;
}

Node* Scale9SpriteLoader::createNode(Node*, LayoutReader*) { return Scale9Sprite::create(); }

bool Scale9SpriteLoader::onHandleProperty(Node* node, const std::string& name, const LayoutJson& value,
                                          LayoutReader* reader) {
    auto* sprite = nodeAs<Scale9Sprite>(node);
    // A node of another class gets the base properties alone; "frame" or "insets" on it then comes
    // back false and is reported as unknown.
    if (!sprite) return NodeLoader::onHandleProperty(node, name, value, reader);
    if (layoutNameIs(name, "frame")) {
        const std::string* frameName = LayoutValue::text(value);
        if (!frameName) {
            // Not a string, so there is no name to look up and the sprite keeps its frame.
            reader->reportBadProperty(node, name, "expects a frame or image name");
        } else if (!sprite->setSpriteFrame(*frameName)) {  // a frame of the cache, under its own name
            // Second try, after the lookup by name failed: the sprite loader's own search, so a
            // name resolves here as it does for a plain sprite. The name is reported missing if
            // this finds nothing either.
            if (SpriteFrame* frame = SpriteLoader::spriteFrameNamed(*frameName))
                sprite->setSpriteFrame(frame);
            else
                reader->reportBadProperty(node, name, "missing frame \"" + *frameName + "\"");
        }
    } else if (layoutNameIs(name, "preferredSize")) {
        Size size;
        if (LayoutValue::toSize(value, size))
            sprite->setPreferredSize(size);
        else
            reader->reportBadProperty(node, name, "expects [width, height], not negative");
    } else if (layoutNameIs(name, "insets")) {
        Rect insets;
        if (LayoutValue::toRect(value, insets)) {
            // The rect is just a carrier for four numbers: [10, 20, 30, 40] means left 10, top 20,
            // right 30, bottom 40, so size.width holds the right inset and not a width.
            sprite->setInsetLeft(insets.origin.x);
            sprite->setInsetTop(insets.origin.y);
            sprite->setInsetRight(insets.size.width);
            sprite->setInsetBottom(insets.size.height);
        } else {
            reader->reportBadProperty(node, name, "expects [left, top, right, bottom]");
        }
    } else if (layoutNameIs(name, "capInsets")) {
        // Unlike "insets", this is a true rect of origin and size, passed on whole.
        Rect capInsets;
        if (LayoutValue::toRect(value, capInsets))
            sprite->setCapInsets(capInsets);
        else
            reader->reportBadProperty(node, name, "expects [x, y, width, height]");
    } else {
        // The base's answer is returned unchanged, so a name unknown to both loaders reaches
        // setProperties as false.
        return NodeLoader::onHandleProperty(node, name, value, reader);
    }
    return true;
}

}  // namespace engine
