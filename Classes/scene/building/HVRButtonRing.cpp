/*
 * Runs a ring of five buttons loaded from a CCB layout. Loading passes the ring as owner, so the
 * resolver methods at the end tie layout names to its click handlers and member pointers, which
 * the touch test and the getters then read. Timeline completion drives the state: the end of
 * FadeIn marks the ring opened, and the end of FadeOut hides it. The getters count buttons from 1
 * and give nullptr outside 1 to 5.
 */
#include "scene/building/HVRButtonRing.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"

using namespace engine;

HVRButtonRing::~HVRButtonRing() = default;

void HVRButtonRing::loadLayout() {
    // Lets a touch that the ring claims in onTouchBegan still reach the listeners beneath it.
    setSwallowsTouches(false);
    CCBLoadFile(kLayout, this, this);
}

// Has no effect while there is no animation manager, and without this hook animationFunc never
// learns that a fade has ended. The lambda captures a bare this, so it must not run after the ring
// is destroyed.
void HVRButtonRing::followTimelines() {
    if (AnimationManager* manager = getAnimationManager())
        manager->setAnimationCompletedCallback([this] { animationFunc(); });
}

void HVRButtonRing::fadeOut() {
    AnimationManager* manager = getAnimationManager();
    // If the timeline can't start, no completion will follow to hide the ring, so it is hidden
    // here at once.
    if (!manager || !manager->runAnimationsForSequenceNamed("FadeOut")) setVisible(false);
}

void HVRButtonRing::animationFunc() {
    AnimationManager* manager = getAnimationManager();
    if (!manager) return;
    const std::string& done = manager->getLastCompletedSequenceName();
    if (done == "FadeOut") setVisible(false);
    else if (done == "FadeIn") m_opened = true;
}

void HVRButtonRing::onHideBtn() {
    if (m_toolNode) m_toolNode->setVisible(false);
    onHideShadow(false);
}

bool HVRButtonRing::onTouchBegan(Touch* touch, Event*) {
    // A hidden ring, or one whose layout bound no m_touchNode, claims no touches.
    if (!isVisible() || !m_touchNode || !touch) return false;
    return isTouchInside(m_touchNode.get(), touch);
}

ControlButton* HVRButtonRing::getButton(int index) const {
    return index >= 1 && index <= 5 ? (this->*kBtn[index - 1]).get() : nullptr;
}
Node* HVRButtonRing::getButtonNode(int index) const {
    return index >= 1 && index <= 5 ? (this->*kBtnNode[index - 1]).get() : nullptr;
}
Node* HVRButtonRing::getIconNode(int index) const {
    return index >= 1 && index <= 5 ? (this->*kIconNode[index - 1]).get() : nullptr;
}
HVRLabel* HVRButtonRing::getCaption(int button) const {
    // Buttons 1 and 2 have their captions crossed: button 1 maps to label 2 and reads kName[1],
    // while button 2 reads kName[0]. Buttons 3 to 5 map straight across. Slot 0 is padding that
    // the range check keeps from being read.
    static constexpr int kLabelOf[] = {0, 2, 1, 3, 4, 5};
    return button >= 1 && button <= 5 ? (this->*kName[kLabelOf[button] - 1]).get() : nullptr;
}

SelectorResolver::MenuItemHandler HVRButtonRing::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRButtonRing::onResolveCCBCCControlSelector(Ref* target,
                                                                             const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onBtn1Click", onBtn1Click);
    HVR_BIND_CONTROL_SELECTOR("onBtn2Click", onBtn2Click);
    HVR_BIND_CONTROL_SELECTOR("onBtn3Click", onBtn3Click);
    HVR_BIND_CONTROL_SELECTOR("onBtn4Click", onBtn4Click);
    HVR_BIND_CONTROL_SELECTOR("onBtn5Click", onBtn5Click);
    return {};
}

// The quoted names must match those in the layout; a member whose name is not found there stays
// unassigned, hence the null checks before use elsewhere.
bool HVRButtonRing::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_btn1", ControlButton*, m_btn1);
    HVR_BIND_MEMBER("m_btn2", ControlButton*, m_btn2);
    HVR_BIND_MEMBER("m_btn3", ControlButton*, m_btn3);
    HVR_BIND_MEMBER("m_btn4", ControlButton*, m_btn4);
    HVR_BIND_MEMBER("m_btn5", ControlButton*, m_btn5);
    HVR_BIND_MEMBER("m_btn1Node", Node*, m_btn1Node);
    HVR_BIND_MEMBER("m_btn2Node", Node*, m_btn2Node);
    HVR_BIND_MEMBER("m_btn3Node", Node*, m_btn3Node);
    HVR_BIND_MEMBER("m_btn4Node", Node*, m_btn4Node);
    HVR_BIND_MEMBER("m_btn5Node", Node*, m_btn5Node);
    HVR_BIND_MEMBER("m_icon1Node", Node*, m_icon1Node);
    HVR_BIND_MEMBER("m_icon2Node", Node*, m_icon2Node);
    HVR_BIND_MEMBER("m_icon3Node", Node*, m_icon3Node);
    HVR_BIND_MEMBER("m_icon4Node", Node*, m_icon4Node);
    HVR_BIND_MEMBER("m_icon5Node", Node*, m_icon5Node);
    HVR_BIND_MEMBER("m_name1", HVRLabel*, m_name1);
    HVR_BIND_MEMBER("m_name2", HVRLabel*, m_name2);
    HVR_BIND_MEMBER("m_name3", HVRLabel*, m_name3);
    HVR_BIND_MEMBER("m_name4", HVRLabel*, m_name4);
    HVR_BIND_MEMBER("m_name5", HVRLabel*, m_name5);
    HVR_BIND_MEMBER("m_msg5", HVRLabel*, m_msg5);
    HVR_BIND_MEMBER("m_msgV5", HVRLabel*, m_msgV5);
    HVR_BIND_MEMBER("m_goldLabel", HVRLabel*, m_goldLabel);
    HVR_BIND_MEMBER("m_spdNode", Node*, m_spdNode);
    HVR_BIND_MEMBER("m_toolNode", Node*, m_toolNode);
    HVR_BIND_MEMBER("m_nameNode", Node*, m_nameNode);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_white", Sprite*, m_white);
    HVR_BIND_MEMBER("m_white_2", Sprite*, m_white_2);
    HVR_BIND_MEMBER("m_white_3", Sprite*, m_white_3);
    return false;
}
