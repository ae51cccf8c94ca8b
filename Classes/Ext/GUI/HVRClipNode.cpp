/*
 * Narrows the renderer's scissor around the drawing of a subtree and uses the same world rectangle
 * to reject touches. The state saved before the visit is held in members until the matching
 * restore, so the two hooks must run as a pair.
 */
#include "Ext/GUI/HVRClipNode.h"

#include <algorithm>

using namespace engine;

HVRClipNode* HVRClipNode::create(const Size& size) {
    auto* node = new (std::nothrow) HVRClipNode();
    if (!node) return nullptr;
    const bool ok = node->init();
    node->setContentSize(size);
    return autoreleasedOrNull(node, ok);
}

HVRClipNode* HVRClipNode::create(int width, int height) {
    return create(Size(static_cast<float>(width), static_cast<float>(height)));
}

Rect HVRClipNode::getClipRect() const {
    const Vec2 a = convertToWorldSpace(Vec2::ZERO);
    const Vec2 b = convertToWorldSpace(Vec2(getContentSize().width, getContentSize().height));
    // Minimum and absolute difference keep the size positive under a mirrored scale: corners at x
    // 300 and 200 give x 200, width 100.
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

bool HVRClipNode::clipsChildrenAt(const Vec2& worldPoint) const { return !getClipRect().containsPoint(worldPoint); }

void HVRClipNode::visit(Renderer* renderer) {
    if (!isVisible() || !renderer) return;
    onBeforeVisit(renderer);
    Node::visit(renderer);
    onAfterVisit(renderer);
}

void HVRClipNode::onBeforeVisit(Renderer* renderer) {
    m_scissorWasOn = renderer->isScissorEnabled();
    Rect clip = getClipRect();
    if (m_scissorWasOn) {
        m_savedScissor = renderer->getScissorRect();
        // Intersecting with the saved rectangle keeps an outer clip in force.
        clip = clip.intersection(m_savedScissor);
    } else {
        renderer->setScissorEnabled(true);
    }
    renderer->setScissorRect(clip);
}

void HVRClipNode::onAfterVisit(Renderer* renderer) {
    if (m_scissorWasOn)
        renderer->setScissorRect(m_savedScissor);
    else
        renderer->setScissorEnabled(false);
}
