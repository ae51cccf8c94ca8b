#pragma once

#include <string>
#include <vector>

#include "base/Geometry.h"

namespace engine {

class Node;

// The headless draw pass: it keeps the scissor state and records what a visit of the tree would
// draw, in order, with the program and the clip in force. Nothing reaches a screen. A node whose
// rectangle lies wholly outside an enabled scissor rectangle is not drawn. Main thread only.
class Renderer {
public:
    // One quad as it was drawn.
    struct Draw {
        const Node* node = nullptr;  ///< valid until the tree changes
        std::string description;     ///< the node's class name
        std::string displayName;     ///< a sprite's frame or texture name, else empty
        std::string program;         ///< the name of the node's program; empty without one
        Rect worldRect;              ///< the node's content rectangle in world points
        bool scissored = false;      ///< the scissor test was on
        Rect scissorRect;            ///< the scissor rectangle in world points, when on
    };

    // Forgets the records and the scissor state, then visits the tree from the root.
    void render(Node* root);
    // Forgets the records and switches the scissor test off.
    void clear();

    void setScissorEnabled(bool enabled) { _scissorEnabled = enabled; }
    bool isScissorEnabled() const { return _scissorEnabled; }
    // In world points (the window's coordinates).
    void setScissorRect(const Rect& rect) { _scissorRect = rect; }
    const Rect& getScissorRect() const { return _scissorRect; }

    // Records the node's quad; false (nothing recorded) when the scissor leaves none of it.
    bool drawNode(const Node* node, const std::string& displayName = "");
    const std::vector<Draw>& getDraws() const { return _draws; }
    // Whether a rectangle of that size at the origin, under the node-to-world transform, overlaps the
    // window (the director's window size).
    bool checkVisibility(const AffineTransform& transform, const Size& size) const;
    // Whether a draw of that node was recorded in this pass.
    bool wasDrawn(const Node* node) const;

private:
    std::vector<Draw> _draws;
    bool _scissorEnabled = false;
    Rect _scissorRect;
};

}  // namespace engine
