/*
 * Draws one day of a sign-in calendar as a small tile and opens that day's pop-up when it is
 * tapped. init loads the layout before setData, because the load binds the nodes that setData
 * fills from DailyRwdCell's static readers and PortActController's progress. While on stage the
 * cell listens for the login reward notice, and refreshRd then turns it claimed without reading
 * the record again. A touch starts anywhere in the visible shared area; only its release is
 * checked against the tile and the distance moved.
 */
#include "view/dialog/activity/DailyCell.h"

#include <cmath>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVREventNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRSoundController.h"
#include "controller/PortActController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/activity/DailyRwdCell.h"
#include "view/dialog/activity/DailyRwdPop.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

const Size kCellSize(114, 137);
// Half of the 114 width, but above the middle of the 137 height (68.5).
const Vec2 kCentre(57, 81);

}  // namespace

DailyCell* DailyCell::create(int day, Node* touchArea) {
    auto* cell = new (std::nothrow) DailyCell();
    if (!cell) return nullptr;
    cell->m_touchArea = touchArea;
    return autoreleasedOrNull(cell, cell->init(day));
}

DailyCell::~DailyCell() = default;

bool DailyCell::init(int day) {
    CCBLoadFile(kLayout, this, this);
    setContentSize(kCellSize);
    if (m_touchNode) m_touchNode->setPosition(kCentre);
    if (m_particleNode) m_particleNode->setPosition(kCentre);
    setData(day);
    HVRCommonUtils::addGAEvent("7daybox" + std::to_string(day), "click", 1, "");
    return true;
}

void DailyCell::setGray(bool gray) {
    HVRCommonUtils::setSpriteGray(m_bgSpr.get(), gray);
    HVRCommonUtils::setSpriteGray(m_icon.get(), gray);
}

// Clears picture, texts and effects first, so a day without a readable reward does not keep those
// of the day shown before.
void DailyCell::setData(int day) {
    if (m_flashSpr) m_flashSpr->setVisible(false);
    if (m_particleNode) m_particleNode->setVisible(false);
    m_icon = nullptr;
    setLabelText(m_numLabel.get(), "");
    setLabelText(m_dayLabel.get(), "");
    if (m_picNode) m_picNode->removeAllChildren();
    // Stored before the early return, so refreshRd and a tap still work for a day that has no
    // reward to show.
    m_day = day;

    const DailyRwdCell::DayReward reward = DailyRwdCell::readDayReward(day, false);
    if (!reward.found) return;
    // Unscaled, because this tile uses its own kIconSize of 90 and not the 110 of DailyRwdCell.
    m_icon = DailyRwdCell::rewardIcon(reward.icon, false);
    HVRCommonUtils::setSpriteMaxSize(m_icon.get(), kIconSize, true);
    if (m_picNode && m_icon) m_picNode->addChild(m_icon.get());
    setLabelText(m_numLabel.get(), reward.countText);
    setLabelText(m_dayLabel.get(), text("111058", {std::to_string(day)}));
    if (m_dayLabel) m_dayLabel->setVisible(true);
    // Takes back the grey that an earlier setData or refreshRd left on the background.
    setGray(false);

    const PortActController* port = PortActController::getInstance();
    const int current = port->currentDay;
    bool claimed = false;
    bool glow = false;
    // With currentDay 3, days 1 and 2 are claimed. Day 3 glows if isValid is 0 and isVipValid is
    // 1, and is claimed otherwise. Day 4 glows if both are 0, and later days stay plain. The two
    // glow conditions exclude each other, so at most one day glows.
    if (day < current) {
        claimed = true;
    } else if (day == current) {
        glow = port->isValid == 0 && port->isVipValid == 1;
        claimed = !glow;
    } else if (day == current + 1) {
        glow = port->isValid == 0 && port->isVipValid == 0;
    }
    if (claimed) setGray(true);
    if (m_flashSpr) m_flashSpr->setVisible(claimed);
    if (m_particleNode) m_particleNode->setVisible(glow);
}

// The notice reaches the cells of other days too; they drop it by comparing the day, and a payload
// that is not an Integer is ignored.
void DailyCell::refreshRd(Ref* day) {
    auto* value = dynamic_cast<Integer*>(day);
    if (!value || value->getValue() != m_day) return;
    setGray(true);
    if (m_flashSpr) m_flashSpr->setVisible(true);
    if (m_particleNode) m_particleNode->setVisible(false);
}

// The observer lives only between onEnter and onExit, so a cell off stage misses the notice and
// needs setData to catch up.
void DailyCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &DailyCell::refreshRd, notice::kPortLoginRdEnd);
}

void DailyCell::onExit() {
    setTouchEnabled(false);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kPortLoginRdEnd);
    CCTableViewTouchIFCell::onExit();
}

// m_touchArea is a plain pointer to an ancestor, so it is read only while the cell has a parent.
bool DailyCell::onTouchBegan(Touch* touch, Event*) {
    m_touchStart = touch->getLocation();
    Node* area = getParent() ? m_touchArea : nullptr;
    return area && area->isVisible() && isTouchInside(area, touch);
}

void DailyCell::onTouchEnded(Touch* touch, Event*) { cellTouchEnded(touch); }

// A release 8 across and 5 down from the start opens the pop-up; 12 across counts as a scroll and
// does nothing. A move of exactly 10 still passes.
void DailyCell::cellTouchEnded(Touch* touch) {
    const Vec2 end = touch->getLocation();
    if (!m_touchNode || !isTouchInside(m_touchNode.get(), touch)) return;
    if (std::fabs(end.y - m_touchStart.y) >= kEndSlop || !getParent() || !getParent()->isVisible()) return;
    if (std::fabs(end.x - m_touchStart.x) > kTapSlop || std::fabs(end.y - m_touchStart.y) > kTapSlop) return;
    HVRSoundController::sharedSound()->playEffects("ui_confirm");
    if (DailyRwdPop* pop = DailyRwdPop::create(m_day)) HVRDialogController::getInstance()->addDialog(pop, false, true);
}

bool DailyCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_bgSpr", Sprite*, m_bgSpr);
    HVR_BIND_MEMBER("m_numLabel", HVRLabel*, m_numLabel);
    HVR_BIND_MEMBER("m_dayLabel", HVRLabel*, m_dayLabel);
    HVR_BIND_MEMBER("m_flashSpr", Sprite*, m_flashSpr);
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_particleNode", Node*, m_particleNode);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    return false;
}
