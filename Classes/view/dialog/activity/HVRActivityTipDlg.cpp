/*
 * Shows one event's panel and feeds it from two sources: the server's reply, which fills the step
 * rewards and the bar, and a one-second tick, which rewrites the countdown and decides whether the
 * event counts as running. Init binds the layout and then starts the request chain, with a login
 * first if the rank rewards are still empty. The tick lives from onEnter to onExit, while requests
 * and sheets last until cleanup. Prize tips depend on the running flag kept by the tick, but the
 * two buttons compare the clock with the event's times themselves.
 */
#include "view/dialog/activity/HVRActivityTipDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRTextHelpers.h"
#include "command/AchievementCommands.h"
#include "command/EventCommands.h"
#include "command/NetResult.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRNetController.h"
#include "model/HVRActivityEventObj.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRScoreEventDetail.h"
#include "view/dialog/activity/ActivityHistoryView.h"
#include "view/dialog/activity/HVRActivityBeginDlg.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

constexpr int kHeldSheets[] = {8, 11};  ///< given back on clean-up
constexpr int kSharedSheet = 500;       ///< left loaded
constexpr int kChristmasType = 8;
constexpr int kScoreType = 1;
constexpr char kScoreEventId[] = "57000";
constexpr int kHintType = 2;
// Names the scheduled tick, so that onEnter and onExit can remove exactly this one.
constexpr char kTick[] = "score-tip-tick";

// Returns a reference to the controller's own record, so a write through it is seen by all its
// other users.
HVRActivityEventInfo& scoreEvent() { return HVRActivityController::getInstance()->currentEvent; }
int now() { return HVRGlobalData::shared()->getWorldTime(); }

}  // namespace

// A null event is refused here because the methods below use m_event without checking it.
HVRActivityTipDlg* HVRActivityTipDlg::create(HVRActivityEventObj* event) {
    if (!event) return nullptr;
    auto* panel = new (std::nothrow) HVRActivityTipDlg(event);
    if (!panel) return nullptr;
    return autoreleasedOrNull(panel, panel->init());
}

HVRActivityTipDlg::~HVRActivityTipDlg() = default;

bool HVRActivityTipDlg::init() {
    if (!Node::init()) return false;
    for (int sheet : kHeldSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    HVRLoadSprite::doLoadResourceUnheld(HVRLoadSprite::kCommonFormat, kSharedSheet);
    CCBLoadFile(kLayout, this, this);
    setContentSize(Director::getInstance()->getWinSize());
    m_running = false;
    m_tipKind = 0;

    // A type 8 event takes fixed texts in place of its own name and description.
    const bool christmas = m_event->type == kChristmasType;
    setLabelText(m_txt1.get(), christmas ? text("170055") : m_event->name);
    setLabelText(m_txt2.get(), christmas ? text("170059") : m_event->desc);
    setLabelText(m_txt4.get(), text("105847"));
    setLabelText(m_txt5.get(), text("105848"));
    if (m_btnMoreInfo) HVRCommonUtils::setButtonTitle(m_btnMoreInfo.get(), text("102271"));
    if (m_btnPaiHang) HVRCommonUtils::setButtonTitle(m_btnPaiHang.get(), text("108100"));

    // The bar is not part of the layout but made here, after loading, because the node that
    // carries it is bound only then.
    m_bar = HVRScoreEventBar::placeBar(m_progressNode.get());

    // Filled rank rewards mean the login step can be skipped. Otherwise its success callback,
    // updateEventData, goes on to sendDetail, so both ways end in getServerData. On failure the
    // callback does nothing and the panel keeps what it already shows.
    if (scoreEvent().getRankReward()->count() > 0) {
        sendDetail();
    } else {
        auto* login = new ActivityEventCommand();
        login->setSuccessCallback(CallFuncO::create(this, &HVRActivityTipDlg::updateEventData, nullptr));
        login->setFailCallback(CallFuncO::create(this, &HVRActivityTipDlg::removeLoadingAni, nullptr));
        login->sendAndRelease();
    }
    return true;
}

void HVRActivityTipDlg::sendDetail() {
    auto* detail = new GetActivityDetailCommand();
    detail->setSuccessCallback(CallFuncO::create(this, &HVRActivityTipDlg::getServerData, nullptr));
    detail->setFailCallback(CallFuncO::create(this, &HVRActivityTipDlg::removeLoadingAni, nullptr));
    detail->sendAndRelease();
}

void HVRActivityTipDlg::updateEventData(Ref*) { sendDetail(); }

void HVRActivityTipDlg::getServerData(Ref* result) {
    // Done before the data is checked, so that a reply without a dictionary still clears the wait
    // display.
    HVRGameController::getInstance()->removeWaitInterface();
    Dictionary* params = NetResult::dataDictionary(result);
    if (!params) return;
    HVRScoreEventDetail detail;
    detail.parse(params);
    // Goes to the controller's shared record, not to this panel's name label, which keeps the text
    // set in init.
    scoreEvent().name = text(detail.nameKey);
    // Passes m_rewards to be filled for the tips. An empty result leaves the bar at its former
    // percentage.
    const std::optional<float> fill = HVRScoreEventBar::readSteps(detail, m_rewards);
    if (fill && m_bar) m_bar->setPercentage(static_cast<float>(HVRScoreEventBar::percentOf(*fill)));
}

void HVRActivityTipDlg::updateTime(float) {
    std::string shown;
    // Passes the seconds left to the start and to the end: at 1000, an event from 1600 to 5000
    // gives 600 and 4000. The subtraction is done in 64 bits so that it cannot overflow an int.
    const HVRScoreEventBar::Countdown phase =
        HVRScoreEventBar::countdown(int64_t{m_event->startTime} - now(), int64_t{m_event->endTime} - now(), shown);
    if (phase != HVRScoreEventBar::Countdown::Over) {
        setLabelText(m_txt3.get(), shown);
        m_running = phase == HVRScoreEventBar::Countdown::ToEnd;
    }
    // An event with neither time set has no countdown. This comes last so that it overrides
    // whatever the phase above put in the label and the flag.
    if (m_event->startTime == 0 && m_event->endTime == 0) {
        setLabelText(m_txt3.get(), text("105800"));
        m_running = false;
    }
}

// Both ends are excluded: with a start of 100 and an end of 200, 101 to 199 are inside. Reads the
// clock at the moment of the tap instead of m_running, which is renewed only once a second. With
// both times 0 it is false.
bool HVRActivityTipDlg::inWindow() const {
    const int at = now();
    return m_event->startTime < at && at < m_event->endTime;
}

void HVRActivityTipDlg::hintNotRunning() const { HVRCommonUtils::flyHint("", "", text("105800"), kHintType, 3.0f); }

void HVRActivityTipDlg::onMoreInfoClick(Ref*, Control::EventType) {
    if (!inWindow()) {
        hintNotRunning();
        return;
    }
    // Only the event with this type and id has a dialog to open; for another one, a tap inside the
    // window does nothing.
    if (m_event->type != kScoreType || m_event->id != kScoreEventId) return;
    if (HVRActivityBeginDlg* dialog = HVRActivityBeginDlg::create())
        HVRDialogController::getInstance()->addDialog(dialog, false, true);
}

// Unlike onMoreInfoClick, this checks the time window alone, so the history opens whatever the
// event's type or id.
void HVRActivityTipDlg::onPaiHangClick(Ref*, Control::EventType) {
    if (!inWindow()) {
        hintNotRunning();
        return;
    }
    if (ActivityHistoryView* view = ActivityHistoryView::create(0))
        HVRDialogController::getInstance()->addDialog(view, false, true);
}

// Expects m_tipKind to be set already, as it picks the reward. Only the x of the point is used, so
// the tip slides sideways to the prize and keeps its height from the layout.
void HVRActivityTipDlg::showRewardTips(const Vec2& point) {
    if (!m_running || !m_desNode) return;
    m_desNode->setVisible(true);
    m_desNode->setPositionX(point.x);
    if (m_tipKind < 1 || m_tipKind > 3) return;
    // Kinds count from 1 and the array from 0: kind 2 reads m_rewards[1].
    const HVRScoreEventBar::ShownReward& reward = m_rewards[static_cast<size_t>(m_tipKind - 1)];
    showTips(reward.picture, reward.name, reward.count);
}

void HVRActivityTipDlg::showTips(const std::string& picture, const std::string& name, const std::string& count) {
    HVRScoreEventBar::showTip(m_desNode.get(), m_desIcon.get(), m_desName.get(), m_desLabel.get(), picture, name, count);
}

void HVRActivityTipDlg::onEnter() {
    CCIFTouchNode::onEnter();
    setTouchEnabled(true);
    // Clears a tick left under the same key before a new one is set, so that entering again cannot
    // leave two running.
    unschedule(kTick);
    schedule([this](float dt) { updateTime(dt); }, 1.0f, kTick);
    // The first tick comes a second later; this call fills the countdown at once.
    updateTime(0);
}

void HVRActivityTipDlg::onExit() {
    unschedule(kTick);
    setTouchEnabled(false);
    CCIFTouchNode::onExit();
}

void HVRActivityTipDlg::cleanup() {
    // The request callbacks point at this panel, so those still pending are dropped before it goes
    // away.
    HVRNetController::shared()->cancelForTarget(this);
    if (m_sheetsLoaded) {
        for (int sheet : kHeldSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
        m_sheetsLoaded = false;
    }
    CCIFTouchNode::cleanup();
}

// Claims the touch only when it lands on a prize; elsewhere it returns false, so the touch stays
// free for others and onTouchEnded is not called for it. A prize touched while the event is not
// running is still claimed and recorded in m_tipKind, but no tip appears.
bool HVRActivityTipDlg::onTouchBegan(Touch* touch, Event*) {
    m_touchStart = touch->getLocation();
    for (int kind = 1; kind <= 3; ++kind) {
        Scale9Sprite* prize = getPrize(kind);
        if (!prize || !isTouchInside(prize, touch)) continue;
        // Must be set before the next call, which looks up the reward by it.
        m_tipKind = kind;
        showRewardTips(prize->getPosition());
        return true;
    }
    return false;
}

void HVRActivityTipDlg::onTouchEnded(Touch*, Event*) {
    if (m_desNode) m_desNode->setVisible(false);
}

HVRLabel* HVRActivityTipDlg::getText(int line) const {
    switch (line) {
        case 1: return m_txt1.get();
        case 2: return m_txt2.get();
        case 3: return m_txt3.get();
        case 4: return m_txt4.get();
        case 5: return m_txt5.get();
        default: return nullptr;
    }
}

// Steps run from 1 to 3, matching m_tipKind; other values give null, as does a prize the layout
// did not bind.
Scale9Sprite* HVRActivityTipDlg::getPrize(int step) const {
    switch (step) {
        case 1: return m_prizeSpr1.get();
        case 2: return m_prizeSpr2.get();
        case 3: return m_prizeSpr3.get();
        default: return nullptr;
    }
}

// The strings must match the callback names in the layout; a name not listed gets an empty
// handler.
SelectorResolver::ControlHandler HVRActivityTipDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                  const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onMoreInfoClick", onMoreInfoClick);
    HVR_BIND_CONTROL_SELECTOR("onPaiHangClick", onPaiHangClick);
    return {};
}

// Layout names count from 1 while the array slots count from 0, so "m_rewardIcon4" fills
// m_rewardIcon[3]. A node the layout lacks leaves its member null, which is why the code above
// tests nodes before using them.
bool HVRActivityTipDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_txt1", HVRLabel*, m_txt1);
    HVR_BIND_MEMBER("m_txt2", HVRLabel*, m_txt2);
    HVR_BIND_MEMBER("m_txt3", HVRLabel*, m_txt3);
    HVR_BIND_MEMBER("m_txt4", HVRLabel*, m_txt4);
    HVR_BIND_MEMBER("m_txt5", HVRLabel*, m_txt5);
    HVR_BIND_MEMBER("m_fireNode1", Node*, m_fireNode1);
    HVR_BIND_MEMBER("m_fireNode2", Node*, m_fireNode2);
    HVR_BIND_MEMBER("m_rewardIcon1", Node*, m_rewardIcon[0]);
    HVR_BIND_MEMBER("m_rewardIcon2", Node*, m_rewardIcon[1]);
    HVR_BIND_MEMBER("m_rewardIcon3", Node*, m_rewardIcon[2]);
    HVR_BIND_MEMBER("m_rewardIcon4", Node*, m_rewardIcon[3]);
    HVR_BIND_MEMBER("m_rewardTxt1", HVRLabel*, m_rewardTxt[0]);
    HVR_BIND_MEMBER("m_rewardTxt2", HVRLabel*, m_rewardTxt[1]);
    HVR_BIND_MEMBER("m_rewardTxt3", HVRLabel*, m_rewardTxt[2]);
    HVR_BIND_MEMBER("m_rewardTxt4", HVRLabel*, m_rewardTxt[3]);
    HVR_BIND_MEMBER("m_numTxt1", HVRLabel*, m_numTxt[0]);
    HVR_BIND_MEMBER("m_numTxt2", HVRLabel*, m_numTxt[1]);
    HVR_BIND_MEMBER("m_numTxt3", HVRLabel*, m_numTxt[2]);
    HVR_BIND_MEMBER("m_num_bg_1", Node*, m_numBg[0]);
    HVR_BIND_MEMBER("m_num_bg_2", Node*, m_numBg[1]);
    HVR_BIND_MEMBER("m_num_bg_3", Node*, m_numBg[2]);
    HVR_BIND_MEMBER("m_christmas_activity", Node*, m_christmas_activity);
    HVR_BIND_MEMBER("m_prizeNode1", Node*, m_prizeNode[0]);
    HVR_BIND_MEMBER("m_prizeNode2", Node*, m_prizeNode[1]);
    HVR_BIND_MEMBER("m_prizeNode3", Node*, m_prizeNode[2]);
    HVR_BIND_MEMBER("m_btnMoreInfo", ControlButton*, m_btnMoreInfo);
    HVR_BIND_MEMBER("m_btnPaiHang", ControlButton*, m_btnPaiHang);
    HVR_BIND_MEMBER("m_prizeSpr1", Scale9Sprite*, m_prizeSpr1);
    HVR_BIND_MEMBER("m_prizeSpr2", Scale9Sprite*, m_prizeSpr2);
    HVR_BIND_MEMBER("m_prizeSpr3", Scale9Sprite*, m_prizeSpr3);
    HVR_BIND_MEMBER("m_progressNode", Node*, m_progressNode);
    HVR_BIND_MEMBER("m_desNode", Node*, m_desNode);
    HVR_BIND_MEMBER("m_desName", HVRLabel*, m_desName);
    HVR_BIND_MEMBER("m_desLabel", HVRLabel*, m_desLabel);
    HVR_BIND_MEMBER("m_desIcon", Node*, m_desIcon);
    return false;
}
