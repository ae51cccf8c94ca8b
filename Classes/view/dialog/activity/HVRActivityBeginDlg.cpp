/*
 * Runs the score event dialog: it loads the layout, asks the server for the event detail and shows
 * title, score, step bar, prizes and countdown. init sends the detail request, preceded by an
 * event request if the shared event has no rank rewards yet; getServerData then fills the labels
 * and stores the rank texts, rewards and event string that the pop-ups and prize tips use later. A
 * one-second tick keeps the time label going while the dialog is on stage. Button presses are
 * worked out in the dialog's own touch methods, and cleanup cancels pending requests and gives
 * back the held sprite sheet.
 */
#include "view/dialog/activity/HVRActivityBeginDlg.h"

#include <algorithm>
#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVREventNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRTextHelpers.h"
#include "command/AchievementCommands.h"
#include "command/EventCommands.h"
#include "command/NetResult.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRNetController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRScoreEventDetail.h"
#include "view/dialog/activity/ActivityEarnPointView.h"
#include "view/dialog/activity/ActivityHistoryView.h"
#include "view/dialog/activity/ActivityRewardView.h"
#include "view/dialog/tip/HVRTipsDlg.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

constexpr int kHeldSheet = 305;    ///< given back on clean-up
constexpr int kSharedSheet = 500;  ///< left loaded
constexpr int kModelOpacity = 160;
constexpr int kButtonPriority = 2;
constexpr char kTick[] = "score-event-tick";

// A reference, not a copy: what is written through it, such as the name in getServerData, changes
// the controller's event.
HVRActivityEventInfo& scoreEvent() { return HVRActivityController::getInstance()->currentEvent; }
int now() { return HVRGlobalData::shared()->getWorldTime(); }
void openPopUp(HVRBaseDialog* dialog) {
    if (dialog) HVRDialogController::getInstance()->addDialog(dialog, false, true);
}
void moveDown(Node* node, float by) {
    if (node) node->setPositionY(node->getPositionY() - by);
}

}  // namespace

HVRActivityBeginDlg* HVRActivityBeginDlg::create() {
    auto* dialog = new (std::nothrow) HVRActivityBeginDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

HVRActivityBeginDlg::~HVRActivityBeginDlg() = default;

bool HVRActivityBeginDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kHeldSheet, true);
    // cleanup gives the sheet back only if this is set, and clears it, so that happens once.
    m_sheetLoaded = true;
    HVRLoadSprite::doLoadResourceUnheld(HVRLoadSprite::kCommonFormat, kSharedSheet);
    setModelLayerOpacity(kModelOpacity);
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());

    const int extend = static_cast<int>(getExtendHeight());
    // The extra height is spread over the buttons in whole quarters: 205 gives 51, so they go down
    // by 51, 102 and 153, while the bottom node takes the full 205.
    const int quarter = extend / 4;
    if (m_viewBg) m_viewBg->setPreferredSize(Size(m_viewBg->getContentSize().width, m_viewBg->getContentSize().height + extend));
    moveDown(m_diNode.get(), extend);
    moveDown(m_btnReward.get(), quarter);
    moveDown(m_btnRecord.get(), 2 * quarter);
    moveDown(m_btnHistory.get(), 3 * quarter);

    setLabelText(m_sorceTxt.get(), text("133007"));
    setLabelText(m_diLabel.get(), text("105820"));
    m_ownRank.clear();
    m_totalRank.clear();
    if (m_btnReward) HVRCommonUtils::setButtonTitle(m_btnReward.get(), text("105823"));
    if (m_btnRecord) HVRCommonUtils::setButtonTitle(m_btnRecord.get(), text("105824"));
    if (m_btnHistory) HVRCommonUtils::setButtonTitle(m_btnHistory.get(), text("105836"));
    for (ControlButton* button : {m_btnHistory.get(), m_btnReward.get(), m_btnRecord.get(), m_infoBtn.get()})
        if (button) button->setTouchPriority(kButtonPriority);

    m_bar = HVRScoreEventBar::placeBar(m_clipperNode.get());

    // With no rank rewards the event itself is fetched first; its success callback,
    // updateEventData, then asks for the detail. Otherwise the detail request goes out directly.
    if (scoreEvent().getRankReward()->count() > 0) {
        sendDetail();
    } else {
        auto* login = new ActivityEventCommand();
        login->setSuccessCallback(CallFuncO::create(this, &HVRActivityBeginDlg::updateEventData, nullptr));
        login->setFailCallback(CallFuncO::create(this, &HVRActivityBeginDlg::removeLoadingAni, nullptr));
        login->sendAndRelease();
    }
    // Not swallowing lets a touch on a button reach the dialog's onTouchBegan and onTouchEnded,
    // where the highlight and the press are worked out.
    for (ControlButton* button : {m_btnHistory.get(), m_btnReward.get(), m_btnRecord.get(), m_infoBtn.get(),
                                  m_backBtn.get(), m_questionBtn.get()})
        if (button) button->setSwallowTouches(false);
    HVRGameController::getInstance()->showWaitInterface();
    return true;
}

void HVRActivityBeginDlg::sendDetail() {
    auto* detail = new GetActivityDetailCommand();
    detail->setSuccessCallback(CallFuncO::create(this, &HVRActivityBeginDlg::getServerData, nullptr));
    detail->setFailCallback(CallFuncO::create(this, &HVRActivityBeginDlg::removeLoadingAni, nullptr));
    detail->sendAndRelease();
}

// Runs after the event request and on the event change notification, so a change during display
// refreshes the dialog.
void HVRActivityBeginDlg::updateEventData(Ref*) { sendDetail(); }

bool HVRActivityBeginDlg::isRunning() const {
    const HVRActivityEventInfo& event = scoreEvent();
    const int at = now();
    // The begin second counts, the end second doesn't: with 100 and 200, times 100 to 199 are
    // running, while at 200 the second term is -1.
    return event.beginTime - at <= 0 && event.endTime - at - 1 >= 0;
}

void HVRActivityBeginDlg::getServerData(Ref* result) {
    // Done before the test for data, so that a reply without any still unblocks the screen.
    HVRGameController::getInstance()->removeWaitInterface();
    Dictionary* params = NetResult::dataDictionary(result);
    if (!params) return;
    HVRScoreEventDetail detail;
    detail.parse(params);
    HVRActivityEventInfo& event = scoreEvent();

    // Keeps the title from reading phase 4 of 3. The total rank text below gets the unclamped
    // phase.
    const int phase = std::min(event.curPhase, event.maxPhase);
    event.name = text(detail.nameKey);
    if (m_titleTxt) {
        m_titleTxt->setString(text("105835", {std::to_string(phase), std::to_string(event.maxPhase)}) + " " + event.name);
        m_titleTxt->setMaxScaleXByWidth(kTitleWidth);
    }
    setLabelText(m_sorceNum.get(), HVRScoreEventBar::scoreText(detail.score));
    const bool running = isRunning();
    m_ownRank = HVRScoreEventBar::ownRankText(detail.rank, running);
    m_totalRank = HVRScoreEventBar::totalRankText(detail.totalRank, event.curPhase, running);

    // Steps count from 1 and the list from 0, so entry 0 goes to the label of step 1. An entry
    // that isn't present leaves its label alone.
    if (detail.hasThresholds)
        for (size_t i = 0; i < detail.thresholds.size(); ++i)
            if (detail.thresholds[i].present)
                setLabelText(getTargetText(static_cast<int>(i) + 1), CC_CMDITOA(detail.thresholds[i].score));
    // Without a fill value the bar and the marker stay as they are. m_rewards is passed along here
    // and read later by showRewardTips.
    if (const std::optional<float> fill = HVRScoreEventBar::readSteps(detail, m_rewards)) {
        if (m_bar) m_bar->setPercentage(static_cast<float>(HVRScoreEventBar::percentOf(*fill)));
        // A fill of 0.5 puts the marker at x 0, 0.75 a quarter of kBarWidth to the right and 0.25
        // as far to the left. At 0.1 or below it isn't moved.
        if (static_cast<double>(*fill) > 0.1 && m_sorceNode)
            m_sorceNode->setPositionX(static_cast<float>((static_cast<double>(*fill) - 0.5) * kBarWidth));
    }
    m_eventString = detail.event;
}

void HVRActivityBeginDlg::updateTime(float) {
    const HVRActivityEventInfo& event = scoreEvent();
    std::string shown;
    // The times are widened to 64 bits before subtracting, so extreme values can't overflow an
    // int. With 100 and 200 at time 150 it passes -50 and 49, the same end rule as isRunning. Once
    // the event is over, the label keeps its last text.
    if (HVRScoreEventBar::countdown(int64_t{event.beginTime} - now(), int64_t{event.endTime} - now() - 1, shown) !=
        HVRScoreEventBar::Countdown::Over)
        setLabelText(m_timeTxt.get(), shown);
}

void HVRActivityBeginDlg::showRewardTips(const Vec2& point) {
    if (!m_desNode) return;
    m_desNode->setVisible(true);
    m_desNode->setPositionX(point.x);
    // Guards the index below: kinds 1 to 3 map to entries 0 to 2.
    if (m_tipKind < 1 || m_tipKind > 3) return;
    const HVRScoreEventBar::ShownReward& reward = m_rewards[static_cast<size_t>(m_tipKind - 1)];
    showTips(reward.picture, reward.name, reward.count);
}

void HVRActivityBeginDlg::showTips(const std::string& picture, const std::string& name, const std::string& count) {
    HVRScoreEventBar::showTip(m_desNode.get(), m_desIcon.get(), m_desName.get(), m_desLabel.get(), picture, name, count);
}

void HVRActivityBeginDlg::onClickReward() { openPopUp(ActivityRewardView::create(1, m_ownRank, m_totalRank)); }
// Record and history open the same view and differ in the number passed, 0 or 1.
void HVRActivityBeginDlg::onClickRecord() { openPopUp(ActivityHistoryView::create(0)); }
void HVRActivityBeginDlg::onClickHistory() { openPopUp(ActivityHistoryView::create(1)); }
void HVRActivityBeginDlg::onBackBtnClick() { HVRDialogController::getInstance()->removeDialog(this, true); }
void HVRActivityBeginDlg::onQuestionBtnClick() { openPopUp(HVRTipsDlg::create(text("105809"), TextHAlignment::LEFT)); }
void HVRActivityBeginDlg::onInfoBtnClick(Ref*, Control::EventType) { openPopUp(ActivityEarnPointView::create(m_eventString)); }
void HVRActivityBeginDlg::onCloseClick(Ref*, Control::EventType) { HVRDialogController::getInstance()->removeDialog(this, true); }

void HVRActivityBeginDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    // Clearing the key first leaves one timer however often the dialog enters; the direct
    // updateTime call then fills the time without a second's wait.
    unschedule(kTick);
    schedule([this](float dt) { updateTime(dt); }, 1.0f, kTick);
    updateTime(0);
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRActivityBeginDlg::updateEventData,
                                                                   notice::kActivityEventChange);
    setLabelText(m_titleLabel.get(), text("133000"));
}

void HVRActivityBeginDlg::onExit() {
    // Timer, touch and observer go before the base call, so they don't reach a dialog that is off
    // stage.
    unschedule(kTick);
    setTouchEnabled(false);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kActivityEventChange);
    HVRBaseDialog::onExit();
}

void HVRActivityBeginDlg::cleanup() {
    // The commands' callbacks point at this dialog, so pending requests are dropped before it goes
    // away.
    HVRNetController::shared()->cancelForTarget(this);
    if (m_sheetLoaded) {
        HVRLoadSprite::doResourceByCommonIndex(kHeldSheet, false);
        m_sheetLoaded = false;
    }
    HVRBaseDialog::cleanup();
}

bool HVRActivityBeginDlg::onTouchBegan(Touch* touch, Event*) {
    m_touchStart = touch->getLocation();
    // Buttons come before prizes. A hit on either claims the touch, and a miss returns false, so
    // onTouchEnded won't run for it.
    for (ControlButton* button : {m_btnHistory.get(), m_btnReward.get(), m_btnRecord.get(), m_backBtn.get(),
                                  m_questionBtn.get(), m_infoBtn.get()}) {
        if (button && isTouchInside(button, touch)) {
            button->setHighlighted(true);
            return true;
        }
    }
    // Offset of each prize's tip from the prize's left edge: for an edge at x 300 the tips go to
    // 400, 300 and 250.
    const float shifts[] = {100, 0, -50};
    for (int kind = 1; kind <= 3; ++kind) {
        Scale9Sprite* prize = getPrize(kind);
        if (!prize || !isTouchInside(prize, touch)) continue;
        m_tipKind = kind;
        Vec2 point = prize->convertToWorldSpace(Vec2::ZERO);
        point.x += shifts[kind - 1];
        showRewardTips(point);
        return true;
    }
    return false;
}

void HVRActivityBeginDlg::onTouchMoved(Touch* touch, Event*) {
    for (ControlButton* button : {m_btnHistory.get(), m_btnReward.get(), m_btnRecord.get()})
        if (button && isTouchInside(button, touch)) button->setHighlighted(true);
}

void HVRActivityBeginDlg::onTouchEnded(Touch* touch, Event*) {
    // Highlights and tip go first, so that a drag, which returns below, clears them too.
    for (ControlButton* button : {m_btnHistory.get(), m_btnReward.get(), m_btnRecord.get(), m_backBtn.get(),
                                  m_questionBtn.get(), m_infoBtn.get()})
        if (button) button->setHighlighted(false);
    if (m_desNode) m_desNode->setVisible(false);
    // Measured up or down from where the touch began; sideways movement isn't counted.
    if (std::fabs(touch->getLocation().y - m_touchStart.y) > kDragLimit) return;
    // onBackBtnClick takes the dialog out of the controller, yet members are read after it; this
    // reference keeps the object alive until the method returns.
    HVRSafeObject<HVRActivityBeginDlg> keep(this);
    // These three exclude one another, in this order; a hidden reward button is passed over and
    // lets the record test run.
    if (m_btnHistory && isTouchInside(m_btnHistory.get(), touch)) onClickHistory();
    else if (m_btnReward && isTouchInside(m_btnReward.get(), touch) && m_btnReward->isVisible()) onClickReward();
    else if (m_btnRecord && isTouchInside(m_btnRecord.get(), touch)) onClickRecord();
    if (m_backBtn && isTouchInside(m_backBtn.get(), touch)) onBackBtnClick();
    if (m_questionBtn && isTouchInside(m_questionBtn.get(), touch)) onQuestionBtnClick();
    if (m_infoBtn && isTouchInside(m_infoBtn.get(), touch)) onInfoBtnClick();
}

// Steps run from 1 to 3; another step, such as a fourth threshold, gives null.
HVRLabel* HVRActivityBeginDlg::getTargetText(int step) const {
    switch (step) {
        case 1: return m_targetTxt1.get();
        case 2: return m_targetTxt2.get();
        case 3: return m_targetTxt3.get();
        default: return nullptr;
    }
}

Scale9Sprite* HVRActivityBeginDlg::getPrize(int step) const {
    switch (step) {
        case 1: return m_prizeSpr1.get();
        case 2: return m_prizeSpr2.get();
        case 3: return m_prizeSpr3.get();
        default: return nullptr;
    }
}

// Looks a button up by its layout name; an unlisted name gives null.
ControlButton* HVRActivityBeginDlg::getButton(const std::string& member) const {
    if (member == "m_btnReward") return m_btnReward.get();
    if (member == "m_btnRecord") return m_btnRecord.get();
    if (member == "m_btnHistory") return m_btnHistory.get();
    if (member == "m_backBtn") return m_backBtn.get();
    if (member == "m_questionBtn") return m_questionBtn.get();
    if (member == "m_infoBtn") return m_infoBtn.get();
    return nullptr;
}

SelectorResolver::ControlHandler HVRActivityBeginDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                    const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onInfoBtnClick", onInfoBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onCloseClick", onCloseClick);
    return {};
}

// The names must match the layout's. A node that isn't bound stays null, which is why init and the
// touch methods test before use.
bool HVRActivityBeginDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_viewBg", Scale9Sprite*, m_viewBg);
    HVR_BIND_MEMBER("m_btnReward", ControlButton*, m_btnReward);
    HVR_BIND_MEMBER("m_btnRecord", ControlButton*, m_btnRecord);
    HVR_BIND_MEMBER("m_btnHistory", ControlButton*, m_btnHistory);
    HVR_BIND_MEMBER("m_clipperNode", Node*, m_clipperNode);
    HVR_BIND_MEMBER("m_targetTxt3", HVRLabel*, m_targetTxt3);
    HVR_BIND_MEMBER("m_targetTxt2", HVRLabel*, m_targetTxt2);
    HVR_BIND_MEMBER("m_targetTxt1", HVRLabel*, m_targetTxt1);
    HVR_BIND_MEMBER("m_timeTxt", HVRLabel*, m_timeTxt);
    HVR_BIND_MEMBER("m_diNode", Node*, m_diNode);
    HVR_BIND_MEMBER("m_titleLabel", HVRLabel*, m_titleLabel);
    HVR_BIND_MEMBER("m_backBtn", ControlButton*, m_backBtn);
    HVR_BIND_MEMBER("m_questionBtn", ControlButton*, m_questionBtn);
    HVR_BIND_MEMBER("m_sorceNode", Node*, m_sorceNode);
    HVR_BIND_MEMBER("m_sorceTxt", HVRLabel*, m_sorceTxt);
    HVR_BIND_MEMBER("m_sorceNum", HVRLabel*, m_sorceNum);
    HVR_BIND_MEMBER("m_infoBtn", ControlButton*, m_infoBtn);
    HVR_BIND_MEMBER("m_titleTxt", HVRLabel*, m_titleTxt);
    HVR_BIND_MEMBER("m_diLabel", HVRLabel*, m_diLabel);
    HVR_BIND_MEMBER("m_prizeSpr1", Scale9Sprite*, m_prizeSpr1);
    HVR_BIND_MEMBER("m_prizeSpr2", Scale9Sprite*, m_prizeSpr2);
    HVR_BIND_MEMBER("m_prizeSpr3", Scale9Sprite*, m_prizeSpr3);
    HVR_BIND_MEMBER("m_desNode", Node*, m_desNode);
    HVR_BIND_MEMBER("m_desName", HVRLabel*, m_desName);
    HVR_BIND_MEMBER("m_desLabel", HVRLabel*, m_desLabel);
    HVR_BIND_MEMBER("m_desIcon", Node*, m_desIcon);
    return false;
}
