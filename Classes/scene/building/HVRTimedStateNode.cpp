/*
 * Base of the timer nodes: it loads the layout a subclass names, and shows and refreshes the
 * countdown from that subclass's secondsLeft. A member the layout lacks stays null and is skipped.
 */
#include "scene/building/HVRTimedStateNode.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRCommonUtils.h"

using namespace engine;

HVRTimedStateNode::~HVRTimedStateNode() = default;

bool HVRTimedStateNode::initWithLayout(const char* layout) {
    if (!Node::init()) return false;
    CCBLoadFile(layout, this, this);
    // Only possible after the load, which binds the label.
    if (m_countDown) m_countDown->setColor(Color3B::GREEN);
    return true;
}

void HVRTimedStateNode::updateLabel() {
    if (m_countDown) m_countDown->setString(HVRCommonUtils::timeLeftToCountDown(secondsLeft(), ":"));
}

// The text is not refreshed while the countdown is hidden; showing it again brings it up to date.
void HVRTimedStateNode::showInState(bool running) {
    if (m_countDownNode) m_countDownNode->setVisible(running);
    if (running) updateLabel();
}

void HVRTimedStateNode::remove() {
    // Removing this node may drop the last reference to it.
    HVRSafeObject<HVRTimedStateNode> self(this);
    if (m_effect) m_effect->removeFromParent();
    // The pointer holds no reference, so it must not outlive the removal; a second remove() then
    // finds nothing.
    m_effect = nullptr;
    removeFromParent();
}

bool HVRTimedStateNode::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_countDown", Label*, m_countDown);
    HVR_BIND_MEMBER("m_countDownNode", Node*, m_countDownNode);
    HVR_BIND_MEMBER("m_icon", Sprite*, m_icon);
    // Names not bound above are reported as not taken.
    return false;
}

SelectorResolver::MenuItemHandler HVRTimedStateNode::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRTimedStateNode::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}
