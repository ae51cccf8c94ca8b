/*
 * Drives the helicopter's bubble through its two faces, the flight countdown and the reward
 * picture. Loading the layout fills the node members, and each use of them checks for null, so a
 * layout without a member just shows less. A tick each second works out the time left from the
 * controller's start and flight time, and at 0 hands over to the owner's fly-back call. The owner
 * switches to the reward with showGetBubble, and a tap there goes out through the get call. Both
 * calls are optional and are set from outside.
 */
#include "scene/building/HVRRescueHelicopterState.h"

#include <algorithm>
#include <cstdint>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRHelicopterController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace {

// Marks the wiggle action, so that playCanRec can stop it without touching other actions on the
// node.
constexpr int kWiggleTag = 1501;

}  // namespace

// Null when the allocation or init fails; otherwise the node is autoreleased and the caller must
// add it to a parent or retain it to keep it.
HVRRescueHelicopterState* HVRRescueHelicopterState::create() {
    auto* state = new (std::nothrow) HVRRescueHelicopterState();
    if (!state) return nullptr;
    return autoreleasedOrNull(state, state->init());
}

HVRRescueHelicopterState::~HVRRescueHelicopterState() = default;

bool HVRRescueHelicopterState::init() {
    if (!HVRAniNode::init()) return false;
    setSwallowsTouches(false);
    // The load binds the members through onAssignCCBMemberVariable, so it has to come before the
    // checks below.
    CCBLoadFile(kLayout, this, this);
    for (Node* hidden : {m_recNode.get(), m_freeNode.get(), m_helpNode.get(), m_getNode.get(), m_prisonNode.get(),
                         m_sacrificeNode.get()})
        if (hidden) hidden->setVisible(false);
    // The bars grow from empty, since onEnterFrame scales them by the share of the flight already
    // done.
    for (Sprite* bar : {m_bar.get(), m_bar2.get()})
        if (bar) bar->setScaleX(0);
    if (m_msgNode) m_msgNode->setVisible(true);
    if (m_iconNode) {
        Sprite* icon = HVRLoadSprite::createSprite("icon_soskuang.png");
        icon->setScale(0.6f);
        m_iconNode->addChild(icon);
    }
    if (m_msgLabel) m_msgLabel->setString(HVRRecordHelpers::text(kMessageKey));
    return true;
}

// Entering again starts the tick again, even after it stopped at 0; the next tick then finds 0
// seconds left and runs the fly-back call once more.
void HVRRescueHelicopterState::onEnter() {
    HVRAniNode::onEnter();
    schedule([this](float dt) { onEnterFrame(dt); }, 1.0f, kTickKey);
}

void HVRRescueHelicopterState::onEnterFrame(float) {
    if (m_remainingSeconds < 0) return;
    HVRHelicopterController* helicopter = HVRHelicopterController::getInstance();
    // At least 1, because the flight time is the divisor of the progress below.
    m_flightSeconds = std::max(1, helicopter->getCDTime());
    // Taken from the clock each time instead of counted down, so late or skipped ticks cause no
    // drift. The sum is made in 64 bits, and the clamp below turns a flight already over into 0.
    // Start 1000, flight 600 and now 1450 leave 150 s.
    const int64_t left = static_cast<int64_t>(helicopter->getStartTime()) + m_flightSeconds -
                         HVRGlobalData::shared()->getTimeStamp();
    m_remainingSeconds = static_cast<int>(std::clamp<int64_t>(left, 0, INT32_MAX));
    if (m_timeLabel) m_timeLabel->setString(CC_SECTOA(m_remainingSeconds));
    // With 150 of 600 s left the bars stand at 1 - 0.25 = 0.75. The min keeps them at 0, not
    // below, when more time is left than the flight lasts.
    const float done = 1.0f - std::min(static_cast<float>(m_remainingSeconds) / static_cast<float>(m_flightSeconds), 1.0f);
    for (Sprite* bar : {m_bar.get(), m_bar2.get()})
        if (bar) bar->setScaleX(done);
    if (m_remainingSeconds > 0) return;
    // Stopped before the call, so that a tick the call may start again is not cancelled
    // afterwards.
    unschedule(kTickKey);
    // The call may remove this bubble.
    HVRSafeObject<HVRRescueHelicopterState> self(this);
    if (m_flyBackCall) m_flyBackCall();
}

// False is the same as hideBubble. The picture is chosen at the time of the call, so a change of
// the reward kind shows only after another call.
void HVRRescueHelicopterState::showGetBubble(bool show) {
    if (!show) return hideBubble();
    if (m_jiuyuanLabel) m_jiuyuanLabel->setVisible(false);
    if (m_heliIconNode) {
        m_heliIconNode->setVisible(true);
        // Drops the picture of an earlier call, which would otherwise stay beneath the new one.
        m_heliIconNode->removeAllChildren();
        if (HVRHelicopterController::getInstance()->isRescueReward()) {
            m_heliIconNode->addChild(HVRLoadSprite::createSprite("jiuyuan.png"));
        } else {
            Sprite* icon = HVRLoadSprite::createSprite("icon_explorequest.png");
            icon->setScale(0.9f);
            icon->setPositionY(5);
            m_heliIconNode->addChild(icon);
        }
    }
    if (m_resHeliNode) m_resHeliNode->setVisible(true);
    if (m_upNode) m_upNode->setVisible(false);
    playCanRec();
}

// The turns 15 - 30 + 22 - 14 + 7 add up to 0, so each round ends at the angle it began with.
// Change one and another must make up for it, or the bubble tilts further with each round.
void HVRRescueHelicopterState::playCanRec() {
    if (!m_resHeliNode) return;
    // A second call replaces the running wiggle instead of adding another on top.
    m_resHeliNode->stopActionByTag(kWiggleTag);
    Action* wiggle = RepeatForever::create(Sequence::create(
        {RotateBy::create(0.1f, 15), RotateBy::create(0.1f, -30), RotateBy::create(0.1f, 22),
         RotateBy::create(0.1f, -14), RotateBy::create(0.1f, 7), DelayTime::create(5.0f)}));
    wiggle->setTag(kWiggleTag);
    m_resHeliNode->runAction(wiggle);
}

void HVRRescueHelicopterState::hideBubble() {
    if (m_resHeliNode) {
        m_resHeliNode->stopAllActions();
        // The turns are relative, so a wiggle stopped halfway would leave the bubble tilted.
        m_resHeliNode->setRotation(0);
        m_resHeliNode->setVisible(false);
    }
    // The countdown part goes too: after this neither face of the bubble is shown.
    if (m_upNode) m_upNode->setVisible(false);
}

bool HVRRescueHelicopterState::isHeliBubbleVisible() const { return m_resHeliNode && m_resHeliNode->isVisible(); }

void HVRRescueHelicopterState::onHeliBtnClick(Ref*, Control::EventType) {
    if (m_getCall) m_getCall();
}

SelectorResolver::ControlHandler HVRRescueHelicopterState::onResolveCCBCCControlSelector(Ref* target,
                                                                                        const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onHeliBtnClick", onHeliBtnClick);
    // The building bubble's own buttons stay hidden here.
    if (selectorName.compare(0, 2, "on") == 0) return [](Ref*, Control::EventType) {};
    return {};
}

bool HVRRescueHelicopterState::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_upNode", Node*, m_upNode);
    HVR_BIND_MEMBER("m_timeLabel", Label*, m_timeLabel);
    HVR_BIND_MEMBER("m_bar", Sprite*, m_bar);
    HVR_BIND_MEMBER("m_msgNode", Node*, m_msgNode);
    HVR_BIND_MEMBER("m_msgLabel", Label*, m_msgLabel);
    HVR_BIND_MEMBER("m_bar2", Sprite*, m_bar2);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_recNode", Node*, m_recNode);
    HVR_BIND_MEMBER("m_freeNode", Node*, m_freeNode);
    HVR_BIND_MEMBER("m_helpNode", Node*, m_helpNode);
    HVR_BIND_MEMBER("m_getNode", Node*, m_getNode);
    HVR_BIND_MEMBER("m_prisonNode", Node*, m_prisonNode);
    HVR_BIND_MEMBER("m_sacrificeNode", Node*, m_sacrificeNode);
    HVR_BIND_MEMBER("m_resHeliNode", Node*, m_resHeliNode);
    HVR_BIND_MEMBER("m_heliBtn", ControlButton*, m_heliBtn);
    HVR_BIND_MEMBER("m_heliIconNode", Node*, m_heliIconNode);
    HVR_BIND_MEMBER("m_jiuyuanLabel", Label*, m_jiuyuanLabel);
    // The building bubble's other members are not used here.
    return true;
}
