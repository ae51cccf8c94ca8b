/*
 * Turns raw touches into callbacks for a rectangle around the node's position. Each touch phase
 * first looks for a full callback and falls back to the hit test and the matching "do" callback.
 * Only the began phase decides whether the touch is taken.
 */
#include "Ext/GUI/HVRCommonUtilsButtonNode.h"

using namespace engine;

using ButtonNode = HVRCommonUtils::ButtonNode;

ButtonNode* ButtonNode::create(const Size& touchSize) {
    auto* area = new (std::nothrow) ButtonNode();
    if (!area) return nullptr;
    const bool ok = area->init();
    if (ok) {
        area->m_touchSize = touchSize;
        // Matches the initial m_swallow, since setSwallow(false) would return early.
        area->setSwallowsTouches(false);
    }
    return autoreleasedOrNull(area, ok);
}

void ButtonNode::setPriority(int priority) {
    if (priority == m_priority) return;
    m_priority = priority;
    resetTouch();
}

void ButtonNode::setSwallow(bool swallow) {
    if (swallow == m_swallow) return;
    m_swallow = swallow;
    setSwallowsTouches(swallow);
    resetTouch();
}

void ButtonNode::resetTouch() {
    setTouchEnabled(false);
    setTouchEnabled(true);
}

bool ButtonNode::isTouchInNode(Touch* touch) const {
    Node* parent = getParent();
    if (!touch || !parent || isClippedAt(touch->getLocation())) return false;
    // Measured in the parent's space, so the node's own scale and rotation do not change the area.
    // With a width of 100, an offset of 49 is inside and 50 is outside.
    const Vec2 point = parent->convertToNodeSpace(touch->getLocation()) - getPosition();
    return point.x > -m_touchSize.width / 2 && point.x < m_touchSize.width / 2 && point.y > -m_touchSize.height / 2 &&
           point.y < m_touchSize.height / 2;
}

void ButtonNode::onEnter() {
    CCIFTouchNode::onEnter();
    setTouchEnabled(true);
}

void ButtonNode::onExit() {
    setTouchEnabled(false);
    CCIFTouchNode::onExit();
}

bool ButtonNode::onTouchBegan(Touch* touch, Event* event) {
    // This callback's result alone claims the touch; neither the hit test nor m_doBegin runs.
    if (m_touchBegan) return m_touchBegan(this, touch, event);
    if (!isTouchInNode(touch)) return false;
    if (m_doBegin) m_doBegin(true);
    return true;
}

void ButtonNode::onTouchMoved(Touch* touch, Event* event) {
    if (m_touchMoved)
        m_touchMoved(this, touch, event);
    else if (m_doMove)
        m_doMove(isTouchInNode(touch));
}

void ButtonNode::onTouchEnded(Touch* touch, Event* event) {
    if (m_touchEnded)
        m_touchEnded(this, touch, event);
    else if (m_doEnd)
        m_doEnd(isTouchInNode(touch));
}

void ButtonNode::onTouchCancelled(Touch* touch, Event* event) {
    if (m_touchCancelled)
        m_touchCancelled(this, touch, event);
    else if (m_doCancel)
        m_doCancel(isTouchInNode(touch));
}
