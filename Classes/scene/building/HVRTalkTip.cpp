/*
 * Shows a fixed list of lines one at a time over whichever node sends the talk notice. onShow
 * takes the next line, sizes the background to it and starts the hide timer; onEnterFrame keeps
 * the tip by the followed node until onHide lets it go. The line index only grows, so each tip
 * says its lines once. The notices reach the tip only between onEnter and onExit, while taps must
 * be passed in by calling the touch methods.
 */
#include "scene/building/HVRTalkTip.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWalkerNotifications.h"
#include "model/HVRRecordHelpers.h"
#include "scene/building/HVRBuildingScene.h"

using namespace engine;

namespace {

constexpr const char* kHideKey = "HVRTalkTip::onHide";
constexpr const char* kFrameKey = "HVRTalkTip::onEnterFrame";

HVRNotificationCenter* notices() { return HVRNotificationCenter::sharedNotificationCenter(); }

}  // namespace

HVRTalkTip* HVRTalkTip::create(int kind) {
    auto* tip = new HVRTalkTip();
    return autoreleasedOrNull(tip, tip->initTalkTip(kind));
}

HVRTalkTip::~HVRTalkTip() {
    notices()->removeObserver(this, notice::kTalkAct);
    notices()->removeObserver(this, notice::kTalkRemove);
}

bool HVRTalkTip::initTalkTip(int kind) {
    // The kind is tested first, so another kind fails before anything is loaded.
    if (kind != 0 || !init()) return false;
    m_kind = kind;
    m_talkKeys = {"105829", "105830", "105831", "105832", "105833"};
    CCBLoadFile(kLayout, this, this);
    return true;
}

bool HVRTalkTip::onAssignCCBMemberVariable(Ref*, const std::string& memberName, Node* node) {
    if (memberName == "m_bg9Spr") m_bg9Spr = node;
    else if (memberName == "m_msgLabel") m_msgLabel = node;
    else if (memberName == "m_touchNode") m_touchNode = node;
    else return false;
    return true;
}

void HVRTalkTip::onEnter() {
    Node::onEnter();
    notices()->addObserver(this, &HVRTalkTip::onShow, notice::kTalkAct);
    notices()->addObserver(this, &HVRTalkTip::onRemove, notice::kTalkRemove);
    schedule([this](float dt) { onEnterFrame(dt); }, kFrameKey);
}

void HVRTalkTip::onExit() {
    notices()->removeObserver(this, notice::kTalkAct);
    notices()->removeObserver(this, notice::kTalkRemove);
    // Stops the frame callback and also a hide still waiting.
    unscheduleAllCallbacks();
    Node::onExit();
}

// Notices that come while the tip is shown are dropped and use up no line. With all five lines
// said, the next notice that finds the tip hidden posts the stop notice, whatever its sender.
void HVRTalkTip::onShow(Ref* sender) {
    if (isVisible()) return;
    if (m_talkIndex >= static_cast<int>(m_talkKeys.size())) {
        notices()->postNotification(notice::kPersonStopTalk);
        return;
    }
    // A sender that is no node leaves the index alone, so the line is kept for the next notice.
    auto* node = dynamic_cast<Node*>(sender);
    if (!node) return;
    m_followed = node;
    setPosition(Vec2(node->getPositionX(), node->getPositionY() + 90));
    const std::string line = HVRRecordHelpers::text(m_talkKeys[static_cast<size_t>(m_talkIndex)]);
    float labelHeight = 0;
    if (auto* label = dynamic_cast<LabelProtocol*>(m_msgLabel.get())) label->setString(line);
    // Read after the text is set, so that the height belongs to the new line.
    if (m_msgLabel) labelHeight = m_msgLabel->getContentSize().height;
    setVisible(true);
    scheduleOnce([this](float dt) { onHide(dt); }, kShowSeconds, kHideKey);
    // A label 100 high gives 100 * 0.75 + 10 = 85; one 40 high gives 40 and is raised to the
    // minimum of 60.
    const float height = std::max(60.0f, labelHeight * 0.75f + 10);
    // A nine-slice sprite takes its size as the preferred size, another node as its content size.
    if (auto* back = dynamic_cast<Scale9Sprite*>(m_bg9Spr.get())) back->setPreferredSize(Size(220, height));
    else if (m_bg9Spr) m_bg9Spr->setContentSize(Size(220, height));
    if (m_msgLabel && m_bg9Spr) m_msgLabel->setPositionY(m_bg9Spr->getPositionY() + height * 0.5f);
    ++m_talkIndex;
}

// A followed node at (100, 200) puts the tip at (140, 250).
void HVRTalkTip::onEnterFrame(float) {
    if (isVisible() && m_followed)
        setPosition(Vec2(m_followed->getPositionX() + 40, m_followed->getPositionY() + 50));
}

void HVRTalkTip::onHide(float) {
    setVisible(false);
    m_followed = nullptr;
}

// Another walker's removal leaves the tip alone; the hide does not wait for the timer.
void HVRTalkTip::onRemove(Ref* sender) {
    if (sender && sender == m_followed.get()) onHide(0);
}

bool HVRTalkTip::onTouchBegan(Touch* touch, Event*) {
    return touch && isVisible() && m_touchNode && isTouchInside(m_touchNode.get(), touch);
}

void HVRTalkTip::onTouchEnded(Touch* touch, Event*) {
    // The test of the press is made again, so a finger that slid off, or a tip hidden meanwhile,
    // gives no click.
    if (onTouchBegan(touch)) onClickThis();
}

void HVRTalkTip::onClickThis() {
    ++m_clicks;
    // The nearest city scene above the tip moves its camera; without one the click is only
    // counted.
    for (Node* walk = getParent(); walk; walk = walk->getParent()) {
        if (auto* city = dynamic_cast<HVRBuildingScene*>(walk)) {
            city->onMoveToPos(kClickX, kClickY, 4, 0.3f, 1.0f, true, false);
            return;
        }
    }
}
