/*
 * Runs a draw pass without a screen: render() resets the state and visits the tree, and drawNode()
 * appends a record under the scissor state in force at that moment. wasDrawn() then searches those
 * records.
 */
#include "renderer/Renderer.h"

#include "platform/Director.h"
#include "renderer/GLProgram.h"
#include "scene/Node.h"

namespace engine {

void Renderer::render(Node* root) {
    // Clearing first keeps a scissor left on by the last pass from clipping this one; a null root
    // leaves an empty pass.
    clear();
    if (root) root->visit(this);
}

void Renderer::clear() {
    _draws.clear();
    _scissorEnabled = false;
    _scissorRect = Rect::ZERO;
}

bool Renderer::drawNode(const Node* node, const std::string& displayName) {
    if (!node) return false;
    const Size& size = node->getContentSize();
    const Rect world = node->getNodeToWorldTransform().applyRect(Rect(0, 0, size.width, size.height));
    if (_scissorEnabled) {
        const Rect shown = world.intersection(_scissorRect);
        if (shown.size.width <= 0 || shown.size.height <= 0) return false;
    }
    Draw draw;
    draw.node = node;
    draw.description = node->getDescription();
    draw.displayName = displayName;
    if (GLProgram* program = node->getGLProgram()) draw.program = program->getName();
    draw.worldRect = world;
    draw.scissored = _scissorEnabled;
    if (_scissorEnabled) draw.scissorRect = _scissorRect;
    _draws.push_back(std::move(draw));
    return true;
}

bool Renderer::checkVisibility(const AffineTransform& transform, const Size& size) const {
    const Rect world = transform.applyRect(Rect(0, 0, size.width, size.height));
    const Size win = Director::getInstance()->getWinSize();
    // The comparisons include equality, so a rectangle that only touches a window edge counts as
    // visible, whereas drawNode() rejects a scissor overlap without area.
    return world.getMaxX() >= 0 && world.getMinX() <= win.width && world.getMaxY() >= 0 && world.getMinY() <= win.height;
}

bool Renderer::wasDrawn(const Node* node) const {
    for (const Draw& draw : _draws)
        if (draw.node == node) return true;
    return false;
}

}  // namespace engine
