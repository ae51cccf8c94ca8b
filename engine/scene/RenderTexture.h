#pragma once

#include <string>
#include <vector>

#include "scene/Node.h"
#include "scene/Sprite.h"

namespace engine {

class Image;

// An off-screen picture of a fixed size. Nothing is drawn: begin() and end() bracket the visits
// that would draw into it; it remembers its clear colour, the nodes drawn since and how many passes
// were made.
class RenderTexture : public Node {
public:
    // One node drawn into the texture, as it stood when drawn.
    struct Drawing {
        std::string description;  ///< the node's class name
        std::string displayName;  ///< a sprite's frame or texture name, else empty
        Vec2 position;            ///< in the texture's coordinates
        Vec2 anchor;
        float scaleX = 1;
        float scaleY = 1;
        BlendFunc blendFunc;      ///< a sprite's blend function, else the default
    };

    // Null for a size that is not positive.
    static RenderTexture* create(int width, int height);

    void begin() { _drawing = true; }
    // Clears to a colour (components 0 to 1), forgetting what was drawn, and starts a pass.
    void beginWithClear(float r, float g, float b, float a);
    // Records the node as drawn (what node->visit() would draw); nothing outside a pass or for an
    // invisible node.
    void drawNode(Node* node);
    // What was drawn since the last clear, in order.
    const std::vector<Drawing>& getDrawings() const { return _drawings; }
    void end();
    const Color4B& getClearColor() const { return _clearColor; }
    // The pixels read back, as an RGBA image of the texture's size (autoreleased): headless, every
    // pixel is the clear colour, for nothing is drawn into it.
    Image* newImage() const;
    unsigned int getDrawCount() const { return _drawCount; }
    bool isDrawing() const { return _drawing; }
    std::string getDescription() const override { return "RenderTexture"; }

protected:
    RenderTexture() = default;

private:
    Color4B _clearColor;
    unsigned int _drawCount = 0;
    std::vector<Drawing> _drawings;
    bool _drawing = false;
};

}  // namespace engine
