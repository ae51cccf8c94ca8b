/*
 * Keeps the healing view in step with the healing queue. init loads the layout and draws the first
 * second, onEnter starts the one-second tick, and the tick and the queue notices both work on
 * m_remaining. A healing that runs out or leaves the queue map goes through finish, which marks
 * the view as done and schedules its removal when the view is running. Paying to finish at once
 * bypasses finish and removes the dialog directly. m_finished stops further ticks, notices and
 * clicks, while m_closing keeps finish from scheduling a second removal.
 */
#include "view/dialog/hospital/HealthingView.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNotices.h"
#include "controller/HVRQueueController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/building/HVRMainCityDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {
constexpr const char* kTick = "healthing.tick";
constexpr const char* kClose = "healthing.close";
constexpr int kHealingQueue = 3;

// Converts a time difference to int without overflow: NaN and infinities give 0, the rest is
// clamped to plus or minus 2,000,000,000, which a 32-bit int holds. The cast cuts toward zero, so
// 1.9 becomes 1.
int wholeSeconds(double seconds) {
    if (!std::isfinite(seconds)) return 0;
    return static_cast<int>(std::max(-2e9, std::min(2e9, seconds)));
}
}  // namespace

HealthingView* HealthingView::create(int buildingKey) {
    auto* view = new (std::nothrow) HealthingView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init(buildingKey));
}

bool HealthingView::init(int buildingKey) {
    if (!HVRBaseDialog::init()) return false;
    m_buildingKey = buildingKey;
    // Loading the layout calls back into onAssignCCBMemberVariable, so the bound nodes are set
    // from here on. A node the layout lacks stays null, hence the checks below.
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    const int extra = static_cast<int>(getExtendHeight());
    if (m_mainNode) m_mainNode->setPositionY(m_mainNode->getPositionY() + extra / 2);
    if (m_btnNode) m_btnNode->setPositionY(m_btnNode->getPositionY() - extra);
    if (m_msgLabel) m_msgLabel->setString(H::text("102199"));
    if (m_btnMsgLabel) m_btnMsgLabel->setString(H::text("104903"));
    m_title = HVRMainCityDlg::buildingTitle(buildingKey);
    setTitleName(m_title);
    // A false result is not an error here: with nothing read, the remaining time and the total are
    // still 0, and the first tick below marks the view finished. onEnter then closes it.
    updateInfo();
    onEnterFrame(0);
    return true;
}

bool HealthingView::updateInfo() {
    // m_qid is overwritten before the checks, while m_remaining and m_total keep their old values
    // when this returns false.
    m_qid = HVRQueueController::getInstance()->getMinTimeQidByType(kHealingQueue, "");
    if (m_qid == kNoQueue) return false;
    const auto& queues = HVRGlobalData::shared()->queues;
    const auto queue = queues.find(m_qid);
    if (queue == queues.end()) return false;
    const double finish = queue->second.finishSeconds();
    m_remaining = wholeSeconds(finish - HVRGlobalData::shared()->getWorldTime());
    m_total = wholeSeconds(finish - queue->second.startSeconds());
    return true;
}

void HealthingView::onEnterFrame(float) {
    if (m_finished) return;
    // A healing of no length is done: a full bar.
    float share = m_total > 0 ? static_cast<float>(static_cast<double>(m_remaining) / m_total) : 0.f;
    // The bar shows the elapsed part. With 30 of 120 seconds left, share is 0.25 and the bar is
    // scaled to 0.75. The clamp covers a remaining time that is negative or above the total.
    share = std::max(0.f, std::min(1.f, share));
    if (m_timeBar) m_timeBar->setScaleX(1 - share);
    if (m_timeLabel) m_timeLabel->setString(CC_SECTOA(std::max(0, m_remaining)));
    m_gold = HVRCommonUtils::getGoldByTime(std::max(0, m_remaining));
    if (m_inBtnGoldNum) m_inBtnGoldNum->setString(std::to_string(m_gold));
    m_shownSecond = HVRGlobalData::shared()->getWorldTime();
    // Counts down after drawing, so m_remaining holds what the next tick will show. A remaining
    // time of 0 is still drawn, then drops to -1 and finishes in the same call.
    m_remaining -= 1;
    if (m_remaining < 0) finish();
}

void HealthingView::finish() {
    m_finished = true;
    // Closing waits until the view is on screen; the dialog controller then removes it.
    if (!isRunning() || m_closing) return;
    m_closing = true;
    unschedule(kTick);
    // The removal runs from its own scheduled callback, so the dialog is not removed in the middle
    // of the tick or notice that called finish.
    scheduleOnce([this](float) { HVRDialogController::getInstance()->removeDialog(this, true); }, 0, kClose);
}

void HealthingView::onQueueChange(Ref*) {
    if (m_finished) return;
    const auto& queues = HVRGlobalData::shared()->queues;
    const auto queue = queues.find(m_qid);
    // If the watched queue is gone or its key is empty, the view closes without looking for
    // another healing.
    if (m_qid == kNoQueue || queue == queues.end() || queue->second.key.empty()) {
        finish();
        return;
    }
    if (!updateInfo()) {
        finish();
        return;
    }
    // A second the last tick showed already: the count goes on from the next one.
    if (HVRGlobalData::shared()->getWorldTime() <= m_shownSecond) {
        m_remaining -= 1;
        if (m_remaining < 0) finish();
    }
}

void HealthingView::onInstantClick(Ref*, Control::EventType) {
    if (m_finished) return;
    // m_gold is the price last drawn, so the player is charged the number on the button.
    if (HVRGlobalData::shared()->playerInfo.gold < m_gold) {
        if (HVRNotices* notices = HVRNotices::current()) notices->gotoPayTips();
        return;
    }
    HVRQueueController::getInstance()->startCCDQueue(m_qid, "", false, m_gold, "", 3, 1);
    // Set before the removal so that a queue notice or a second click returns early.
    m_finished = true;
    m_closing = true;
    HVRDialogController::getInstance()->removeDialog(this, true);
}

void HealthingView::onEnter() {
    HVRBaseDialog::onEnter();
    schedule([this](float dt) { onEnterFrame(dt); }, 1.0f, kTick);
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    center->addObserver(this, &HealthingView::onQueueChange, notice::kQueueRemove);
    center->addObserver(this, &HealthingView::onQueueChange, notice::kQueueAdd);
    // Picks up a healing that ended before the view was running, such as during init. It comes
    // after the schedule call because finish also stops the tick.
    if (m_finished) finish();
}

void HealthingView::onExit() {
    unschedule(kTick);
    unschedule(kClose);
    // A pending close was just dropped. Clearing this flag while m_finished stays set lets onEnter
    // schedule the close again if the view returns.
    m_closing = false;
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    center->removeObserver(this, notice::kQueueRemove);
    center->removeObserver(this, notice::kQueueAdd);
    HVRBaseDialog::onExit();
}

Node* HealthingView::getMember(const std::string& name) const {
    const std::pair<const char*, Node*> members[] = {
        {"m_msgLabel", m_msgLabel.get()},       {"m_timeBar", m_timeBar.get()},
        {"m_timeLabel", m_timeLabel.get()},     {"m_instantBtn", m_instantBtn.get()},
        {"m_btnMsgLabel", m_btnMsgLabel.get()}, {"m_inBtnGoldNum", m_inBtnGoldNum.get()},
        {"m_mainNode", m_mainNode.get()},       {"m_btnNode", m_btnNode.get()}};
    for (const auto& member : members)
        if (name == member.first) return member.second;
    return nullptr;
}

SelectorResolver::MenuItemHandler HealthingView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HealthingView::onResolveCCBCCControlSelector(Ref* target,
                                                                              const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onInstantClick", onInstantClick);
    return {};
}

// The strings are the names used in the layout, so renaming a field must leave its string
// unchanged.
bool HealthingView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_msgLabel", HVRLabel*, m_msgLabel);
    HVR_BIND_MEMBER("m_timeBar", Scale9Sprite*, m_timeBar);
    HVR_BIND_MEMBER("m_timeLabel", HVRLabel*, m_timeLabel);
    HVR_BIND_MEMBER("m_instantBtn", ControlButton*, m_instantBtn);
    HVR_BIND_MEMBER("m_btnMsgLabel", HVRLabel*, m_btnMsgLabel);
    HVR_BIND_MEMBER("m_inBtnGoldNum", HVRLabel*, m_inBtnGoldNum);
    HVR_BIND_MEMBER("m_mainNode", Node*, m_mainNode);
    HVR_BIND_MEMBER("m_btnNode", Node*, m_btnNode);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    return false;
}
