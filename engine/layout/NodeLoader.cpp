/*
 * Applies the properties common to all nodes and serves as the base that other loaders fall back
 * on. setProperties walks the JSON object in file order, settles position and size itself because
 * their units sit in a sibling key, and passes other names to the virtual onHandleProperty. A
 * derived loader sees a name first there and hands what it doesn't know down to this version. A
 * false result travels back to setProperties, which reports the name as unknown. Values of the
 * wrong shape are reported where they are read, and the loop goes on.
 */
#include "layout/NodeLoader.h"

#include <nlohmann/json.hpp>

#include "layout/LayoutNames.h"
#include "layout/LayoutReader.h"
#include "scene/Node.h"

namespace engine {

namespace {

// Invalid is kept apart from Points so that a misspelt unit can be reported, though position and
// size treat both alike.
enum class Units {
    Points,   ///< as written
    Percent,  ///< per cent of the parent's size
    Invalid,  ///< an unknown unit name
};

// The units a "positionType" or "sizeType" value names; points without one.
Units unitsOf(const LayoutJson* units) {
    if (!units) return Units::Points;
    const std::string* name = LayoutValue::text(*units);
    if (!name) return Units::Invalid;
    if (layoutNameIs(*name, "points")) return Units::Points;
    if (layoutNameIs(*name, "percent")) return Units::Percent;
    return Units::Invalid;
}

}  // namespace

// The loader is autoreleased, so whoever wants to keep it has to retain it, as the library does on
// registration.
NodeLoader* NodeLoader::loader() {
    auto* loader = new NodeLoader();
    loader->autorelease();
    return loader;
}

Node* NodeLoader::createNode(Node*, LayoutReader*) { return Node::create(); }

// Expects a JSON object, since key() throws on the elements of an array. An empty object leaves
// the node as createNode made it.
void NodeLoader::setProperties(Node* node, const LayoutJson& properties, LayoutReader* reader) {
    const Size& parentSize = reader->getParentSize();
    for (auto it = properties.begin(); it != properties.end(); ++it) {
        const std::string& name = it.key();
        const LayoutJson& value = it.value();
        // The unit keys are just validated on their own turn and change nothing on the node; their
        // effect comes when "position" or "size" is read. Without this branch they would be
        // reported as unknown.
        if (layoutNameIs(name, "positionType") || layoutNameIs(name, "sizeType")) {
            if (unitsOf(&value) == Units::Invalid)
                reader->reportBadProperty(node, name, "expects \"points\" or \"percent\"");
        } else if (layoutNameIs(name, "position")) {
            Vec2 position;
            if (!LayoutValue::toVec2(value, position)) {
                reader->reportBadProperty(node, name, "expects [x, y]");
                continue;
            }
            // The unit is looked up in the whole object, so "positionType" may stand before or
            // after "position". In a 480 x 320 parent, [50, 25] per cent becomes (240, 80). With
            // an invalid unit the numbers are used as points.
            if (unitsOf(LayoutValue::find(properties, "positionType")) == Units::Percent)
                position = Vec2(position.x * parentSize.width / 100, position.y * parentSize.height / 100);
            node->setPosition(position);
        } else if (layoutNameIs(name, "size")) {
            Size size;
            if (!LayoutValue::toSize(value, size)) {
                reader->reportBadProperty(node, name, "expects [width, height], not negative");
                continue;
            }
            // Each axis scales by the parent's same axis: [100, 50] per cent of 480 x 320 gives
            // 480 x 160.
            if (unitsOf(LayoutValue::find(properties, "sizeType")) == Units::Percent)
                size = Size(size.width * parentSize.width / 100, size.height * parentSize.height / 100);
            node->setContentSize(size);
        } else if (!onHandleProperty(node, name, value, reader)) {
            reader->reportUnknownProperty(node, name);
        }
    }
}

// Each branch reads into a local and calls the setter after a successful read, so a bad value
// leaves the node's current setting in place. The branches fall through to the true at the end
// whether or not the value was good; false is kept for unknown names.
bool NodeLoader::onHandleProperty(Node* node, const std::string& name, const LayoutJson& value, LayoutReader* reader) {
    if (layoutNameIs(name, "anchor")) {
        Vec2 anchor;
        if (LayoutValue::toVec2(value, anchor))
            node->setAnchorPoint(anchor);
        else
            reader->reportBadProperty(node, name, "expects [x, y]");
    } else if (layoutNameIs(name, "scale")) {
        Vec2 scale;
        if (LayoutValue::toScale(value, scale))
            node->setScale(scale.x, scale.y);
        else
            reader->reportBadProperty(node, name, "expects a number or [sx, sy]");
    } else if (layoutNameIs(name, "rotation")) {
        float rotation = 0;
        if (LayoutValue::toFloat(value, rotation))
            node->setRotation(rotation);
        else
            reader->reportBadProperty(node, name, "expects a number");
    } else if (layoutNameIs(name, "color")) {
        Color3B color;
        if (LayoutValue::toColor3B(value, color))
            node->setColor(color);
        else
            reader->reportBadProperty(node, name, "expects [r, g, b] from 0 to 255");
    } else if (layoutNameIs(name, "opacity")) {
        uint8_t opacity = 255;
        if (LayoutValue::toByte(value, opacity))
            node->setOpacity(opacity);
        else
            reader->reportBadProperty(node, name, "expects a number from 0 to 255");
    } else if (layoutNameIs(name, "visible")) {
        bool visible = true;
        if (LayoutValue::toBool(value, visible))
            node->setVisible(visible);
        else
            reader->reportBadProperty(node, name, "expects a boolean");
    } else if (layoutNameIs(name, "tag")) {
        int tag = 0;
        if (LayoutValue::toInt(value, tag))
            node->setTag(tag);
        else
            reader->reportBadProperty(node, name, "expects an integer");
    } else if (layoutNameIs(name, "zOrder")) {
        int z = 0;
        if (LayoutValue::toInt(value, z))
            node->setLocalZOrder(z);
        else
            reader->reportBadProperty(node, name, "expects an integer");
    } else if (layoutNameIs(name, "ignoreAnchorPointForPosition") || layoutNameIs(name, "cascadeOpacity") || layoutNameIs(name, "cascadeColor")) {
        bool flag = false;
        if (!LayoutValue::toBool(value, flag)) {
            reader->reportBadProperty(node, name, "expects a boolean");
        } else if (layoutNameIs(name, "ignoreAnchorPointForPosition")) {
            node->setIgnoreAnchorPointForPosition(flag);
        } else if (layoutNameIs(name, "cascadeOpacity")) {
            node->setCascadeOpacityEnabled(flag);
        } else {
            node->setCascadeColorEnabled(flag);
        }
    } else {
        return false;
    }
    return true;
}

// Empty on purpose of the default: a derived loader overrides it when it has work left after the
// children are in place.
void NodeLoader::onNodeLoaded(Node*, LayoutReader*) {}

}  // namespace engine
