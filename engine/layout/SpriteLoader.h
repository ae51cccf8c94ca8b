#pragma once

#include "layout/NodeLoader.h"

namespace engine {

// "Sprite". Properties beside the node's: "frame" (a sprite frame name, else an image known to
// the texture cache; neither leaves the sprite empty and is reported), "flipX", "flipY".
class SpriteFrame;

class SpriteLoader : public NodeLoader {
public:
    static SpriteLoader* loader();
    // A frame of the frame cache, else a whole-image frame of an image the texture cache knows,
    // else null. The other loaders find their pictures the same way.
    static SpriteFrame* spriteFrameNamed(const std::string& name);

    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool onHandleProperty(Node* node, const std::string& name, const LayoutJson& value, LayoutReader* reader) override;

protected:
    SpriteLoader() = default;
};

}  // namespace engine
