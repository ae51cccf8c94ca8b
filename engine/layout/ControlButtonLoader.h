#pragma once

#include "layout/NodeLoader.h"

namespace engine {

// "ControlButton". Per-state properties take a value for the normal state or an object
// {"normal": ..., "highlighted": ..., "disabled": ..., "selected": ...}: "title", "titleColor",
// "font" (system font name), "fontSize", "bmFont" (".fnt" file), "background" (frame names).
// Others: "preferredSize", "insets" [left, top, right, bottom] (of the backgrounds set before it),
// "enabled", "selected", "highlighted", "zoomOnTouchDown", "adjustBackgroundImage",
// "swallowTouches", "labelAnchor", "margins" [h, v], "touchPriority", and "selector" with
// "controlEvents" (see LayoutReader.h), bound once every other property is set.
class ControlButtonLoader : public NodeLoader {
public:
    static ControlButtonLoader* loader();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void setProperties(Node* node, const LayoutJson& properties, LayoutReader* reader) override;
    bool onHandleProperty(Node* node, const std::string& name, const LayoutJson& value, LayoutReader* reader) override;

protected:
    ControlButtonLoader() = default;
};

}  // namespace engine
