#pragma once

#include "layout/NodeLoader.h"

namespace engine {

// "Scale9Sprite". Properties beside the node's: "frame" (found like a sprite's), "preferredSize":
// [w, h], "insets": [left, top, right, bottom], "capInsets": [x, y, w, h].
class Scale9SpriteLoader : public NodeLoader {
public:
    static Scale9SpriteLoader* loader();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool onHandleProperty(Node* node, const std::string& name, const LayoutJson& value, LayoutReader* reader) override;

protected:
    Scale9SpriteLoader() = default;
};

}  // namespace engine
