/*
 * Builds one native row from a layout, fills it by event type and keeps its countdown current.
 * initCell loads the layout, which hands its nodes over by name, and only then calls setData to
 * choose pictures, panel and texts. While the row is on stage, a one-second timer runs onGameTick
 * and a notification runs refreshData; both work from the retained event and the shared game data.
 * A tap is routed by event type, either to a dialog or to the open-or-close notification.
 */
#include "view/dialog/activity/ActivityListCell.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/HVREventNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/activity/HVRActivityChristmasDlg.h"
#include "view/dialog/activity/HVRActivityTipDlg.h"
#include "view/dialog/alliance/HVRAllianceAcDlg.h"
#include "view/dialog/alliance/HVRAllianceActBossDlg.h"
#include "view/dialog/alliance/HVRAllianceSignDlg.h"
#include "view/dialog/alliance/HVRJoinAllianceDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

constexpr char kTickKey[] = "activity.row.tick";
constexpr int kRowSheet = 500;
constexpr float kIconSize = 100;
constexpr float kBgNodeX = -182;
constexpr float kArrowTurn = 0.1f;
constexpr float kTailGap = 20;

const Color3B kRed(245, 18, 18);
const Color3B kGreen(111, 240, 42);
const Color3B kTailGreen(35, 106, 7);

// The event types this row knows. Another type gets its name but no picture and no description,
// and ignores taps.
enum EventType {
    kGeneral = 1,        ///< score and general events, the alliance rows
    kSiege = 3,          ///< the alliance monster siege
    kBoss = 4,           ///< the alliance boss
    kChristmas = 8,      ///< the Christmas event
};

// The counter of an alliance row's `sort` (0 wage, 1 activity, 2 contribution); 0 for another.
int allianceCounter(int sort) {
    // allianceText draws no tail for a count of 0, so an unknown sort ends up without one.
    const HVRAllianceInfo& alliance = HVRGlobalData::shared()->playerInfo.allianceInfo;
    switch (sort) {
    case 0: return alliance.allianceWageNum;
    case 1: return alliance.allianceActiveRewardNum;
    case 2: return alliance.allianceContributionRewardNum;
    default: return 0;
    }
}

// A maxSize of 0 keeps the picture's own size. The holder is not cleared here, so a second call
// stacks its picture over the first; setData empties the holders beforehand.
void addPicture(Node* holder, const std::string& name, float maxSize = 0) {
    if (!holder) return;
    Sprite* picture = HVRLoadSprite::createSprite(name);
    if (!picture) return;
    if (maxSize > 0) HVRCommonUtils::setSpriteMaxSize(picture, maxSize);
    holder->addChild(picture);
}

}  // namespace

// A member whose name the layout does not supply stays null, which is why the code tests members
// before using them.
bool ActivityListCellMembers::bind(const std::string& memberName, Node* node) {
    HVR_BIND_MEMBER("m_infoNode", Node*, m_infoNode);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_infoTTF", HVRLabel*, m_infoTTF);
    HVR_BIND_MEMBER("m_timeLabel1", HVRLabel*, m_timeLabel1);
    HVR_BIND_MEMBER("m_aIcon", Node*, m_aIcon);
    HVR_BIND_MEMBER("m_cellNode", Node*, m_cellNode);
    HVR_BIND_MEMBER("m_cardNode", Node*, m_cardNode);
    HVR_BIND_MEMBER("cardRewardNode", Node*, cardRewardNode);
    HVR_BIND_MEMBER("m_btnInfo", ControlButton*, m_btnInfo);
    HVR_BIND_MEMBER("m_panelNode", Node*, m_panelNode);
    HVR_BIND_MEMBER("m_arrow", Sprite*, m_arrow);
    HVR_BIND_MEMBER("m_bgNode", Node*, m_bgNode);
    HVR_BIND_MEMBER("m_sprItemBG", Scale9Sprite*, m_sprItemBG);
    HVR_BIND_MEMBER("m_btnReward", ControlButton*, m_btnReward);
    HVR_BIND_MEMBER("m_lblItem1", HVRLabel*, m_lblItem1);
    HVR_BIND_MEMBER("m_lblItem2", HVRLabel*, m_lblItem2);
    HVR_BIND_MEMBER("m_moreLabel", HVRLabel*, m_moreLabel);
    HVR_BIND_MEMBER("m_desText1", HVRLabel*, m_desText1);
    HVR_BIND_MEMBER("m_rewardName", HVRLabel*, m_rewardName);
    HVR_BIND_MEMBER("m_timeLabel2", HVRLabel*, m_timeLabel2);
    HVR_BIND_MEMBER("m_nodeItem1", Node*, m_nodeItem1);
    HVR_BIND_MEMBER("m_nodeItem2", Node*, m_nodeItem2);
    HVR_BIND_MEMBER("m_rewardItemNode", Node*, m_rewardItemNode);
    return false;
}

// The flag guards the release: a cell turned away before the sheet was loaded must not give back a
// sheet it never took.
ActivityListCell::~ActivityListCell() {
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kRowSheet, false);
}

ActivityListCell* ActivityListCell::create(HVRActivityEventObj* event, Node* listNode, bool opened) {
    auto* cell = new (std::nothrow) ActivityListCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(event, listNode, opened));
}

bool ActivityListCell::initCell(HVRActivityEventObj* event, Node* listNode, bool opened) {
    if (!event || !TableViewCell::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kRowSheet, true);
    // Set at once, so that a failure further down still gets its release from the destructor.
    m_sheetLoaded = true;
    m_listNode = listNode;
    m_opened = opened;
    const bool bitmapFonts = HVRLabel::canBeSupportedWithBmpFont(HVRLocalController::shared()->getLanguageFileName());
    // The bitmap renderer while the layout loads; the class-wide choice is given back after.
    const bool wasBitmap = HVRLabel::isBmFontEnabled();
    if (bitmapFonts) HVRLabel::enableBmFont(true);
    Node* root = CCBLoadFile(kLayout, this, this);
    // Restored before the null check; otherwise a failed load would leave the class-wide renderer
    // switched for labels created elsewhere.
    HVRLabel::enableBmFont(wasBitmap);
    if (!root) return false;
    setContentSize(Size(kWidth, opened ? kOpenHeight : kFoldedHeight));
    if (bitmapFonts) {
        for (HVRLabel* label : {m_members.m_nameLabel.get(), m_members.m_infoTTF.get(), m_members.m_timeLabel1.get(),
                                m_members.m_desText1.get(), m_members.m_lblItem1.get(), m_members.m_lblItem2.get(),
                                m_members.m_rewardName.get(), m_members.m_timeLabel2.get()})
            if (label) label->setFntFile("Arial_Bold_Regular.fnt");
        if (m_members.m_moreLabel) m_members.m_moreLabel->setFntFile("Arial_Bold.fnt");
    }
    if (m_members.m_rewardName) m_members.m_rewardName->setColor(Color3B(0, 234, 255));
    if (m_members.m_infoTTF) m_members.m_infoTTF->setColor(Color3B(153, 102, 0));
    if (m_members.m_timeLabel2) m_members.m_timeLabel2->setColor(Color3B(124, 182, 200));
    // Comes last because it writes into the members that loading the layout has just bound.
    setData(event);
    return true;
}

// Both ends are exclusive: with a start of 100 and an end of 200, the event runs from 101 to 199.
bool ActivityListCell::isRunning() const {
    const int now = HVRGlobalData::shared()->getWorldTime();
    return m_event && m_event->startTime < now && now < m_event->endTime;
}

// Works in two passes, pictures and panel first, then visibility and texts. The holders are
// emptied before they are filled, so calling it again does not pile up children; a null event
// leaves the row as it was.
void ActivityListCell::setData(HVRActivityEventObj* event) {
    if (!event) return;
    m_event = event;
    ActivityListCellMembers& m = m_members;
    if (m.m_nameLabel) m.m_nameLabel->setString(event->name);
    if (m.m_aIcon) m.m_aIcon->removeAllChildren();
    if (m.m_bgNode) {
        m.m_bgNode->removeAllChildren();
        m.m_bgNode->setPositionX(kBgNodeX);
    }
    if (m.m_panelNode) m.m_panelNode->removeAllChildren();
    switch (event->type) {
    case kSiege: addPicture(m.m_aIcon.get(), "activity_alliance.png", kIconSize); break;
    case kChristmas: addPicture(m.m_aIcon.get(), "activity_christmas_icon.png", kIconSize); break;
    case kBoss:
        addPicture(m.m_bgNode.get(), "hd_u10001.png");
        // A folded row passes null: no panel is built, yet the info node and the arrow are still
        // set.
        unfoldLayout(m_opened ? HVRAllianceActBossDlg::create(event) : nullptr);
        break;
    case kGeneral:
        addPicture(m.m_bgNode.get(), event->Advertise_pic);
        // The alliance rows do not unfold, so they skip unfoldLayout and keep the info node and
        // arrow as the layout placed them.
        if (event->id == kAllianceRowsId) {
            allianceText();
        } else {
            addPicture(m.m_bgNode.get(), "hd_u10003.png");
            unfoldLayout(m_opened ? HVRActivityTipDlg::create(event) : nullptr);
        }
        break;
    default: break;
    }
    // Everything is hidden first; each known type then shows m_cellNode again, while an unknown
    // type leaves it hidden.
    for (Node* hidden : {m.m_cardNode.get(), m.m_cellNode.get(), m.cardRewardNode.get()})
        if (hidden) hidden->setVisible(false);
    if (m.m_btnInfo) m.m_btnInfo->setVisible(false);

    switch (event->type) {
    case kGeneral:
    case kSiege:
        if (m.m_cellNode) m.m_cellNode->setVisible(true);
        // Ticking here fills the time label at once instead of a second later, when the timer
        // first fires.
        onGameTick(0);
        // The score event takes its text from refreshData and the alliance rows already have
        // theirs from allianceText, so just the remaining events show their plain description.
        if (event->id == kScoreEventId)
            refreshData();
        else if (event->id != kAllianceRowsId && m.m_infoTTF)
            m.m_infoTTF->setString(H::text(event->desc_info));
        break;
    case kBoss:
        onGameTick(0);
        if (m.m_cellNode) m.m_cellNode->setVisible(true);
        if (m.m_infoTTF) m.m_infoTTF->setString(H::text(event->desc_info));
        break;
    case kChristmas: {
        if (m.m_cellNode) m.m_cellNode->setVisible(true);
        if (m.m_nameLabel) m.m_nameLabel->setString(H::text("170055"));
        const int now = HVRGlobalData::shared()->getWorldTime();
        // With a start of 100 and an end of 200, time 50 gives 105800, 150 gives 170056 and 200
        // gives 105801.
        const char* state = now < event->startTime ? "105800" : isRunning() ? "170056" : "105801";
        if (m.m_infoTTF) m.m_infoTTF->setString(H::text(state));
        break;
    }
    default: break;
    }
}

// Keeps the info node at the top of the row by subtracting the touch area's height: for a touch
// area 150 high, y is 420 unfolded and 20 folded. m_opened is set just once, in initCell, so a
// change of fold state takes a new row.
void ActivityListCell::unfoldLayout(Node* panel) {
    ActivityListCellMembers& m = m_members;
    const float touchHeight = m.m_touchNode ? m.m_touchNode->getContentSize().height : 0;
    if (m.m_infoNode) m.m_infoNode->setPositionY((m_opened ? kOpenHeight : kFoldedHeight) - touchHeight);
    if (m.m_arrow) {
        // Ends a turn still in progress, so that two rotations do not pull at the arrow together.
        m.m_arrow->stopAllActions();
        m.m_arrow->runAction(RotateTo::create(kArrowTurn, m_opened ? 90.f : 0.f));
    }
    if (m_opened && panel && m.m_panelNode) m.m_panelNode->addChild(panel);
}

// Looked up by tag rather than stored, so no pointer is left dangling when allianceText removes
// the tail.
HVRLabel* ActivityListCell::getTail() const {
    return m_members.m_infoTTF ? dynamic_cast<HVRLabel*>(m_members.m_infoTTF->getChildByTag(kTailTag)) : nullptr;
}

// Rebuilds the text and the tail on each call. As onGameTick also calls it, the tail follows a
// changed counter within about a second.
void ActivityListCell::allianceText() {
    HVRLabel* info = m_members.m_infoTTF.get();
    if (!info || !m_event) return;
    info->setString(H::text(m_event->desc_info));
    // Removing before the counter test both prevents a second tail and clears the old one once the
    // counter falls to 0.
    info->removeChildByTag(kTailTag);
    if (allianceCounter(m_event->sort) <= 0) return;
    HVRLabel* tail = HVRLabel::create("(" + H::text("77004020") + ")", info->getFontSize());
    if (!tail) return;
    tail->setColor(kTailGreen);
    tail->setAnchorPoint(Vec2(0, 0.5f));
    // Measured after setString, since the width follows the text: a description 200 wide puts the
    // tail's left edge at 220.
    tail->setPosition(Vec2(info->getContentSize().width + kTailGap, info->getContentSize().height / 2));
    tail->setTag(kTailTag);
    info->addChild(tail);
}

void ActivityListCell::refreshData(Ref*) {
    // The notification is not addressed to one row, so each row drops it unless its own event is
    // concerned.
    if (!m_event || m_event->type != kGeneral) return;
    if (m_event->id == kAllianceRowsId) {
        allianceText();
        return;
    }
    // Only the score event's row shows the score event's phase and name.
    if (m_event->id != kScoreEventId || !m_members.m_infoTTF) return;
    const HVRActivityEventInfo& score = HVRActivityController::getInstance()->currentEvent;
    // An empty name is taken as no current score event, and a fixed text replaces the phase line.
    if (score.name.empty()) {
        m_members.m_infoTTF->setString(H::text("105800"));
        return;
    }
    // Caps the phase shown: a current phase of 6 with a maximum of 5 reads as 5 of 5.
    const int phase = std::min(score.curPhase, score.maxPhase);
    m_scoreText = H::text("105835", {std::to_string(phase), std::to_string(score.maxPhase)}) + " " + score.name;
    m_members.m_infoTTF->setString(m_scoreText);
}

// Counts to the end while the event runs and to the start before that: at time 150 with an end of
// 200, 50 seconds are shown in red.
void ActivityListCell::onGameTick(float) {
    HVRLabel* time = m_members.m_timeLabel1.get();
    if (!m_event || !time) return;
    const int now = HVRGlobalData::shared()->getWorldTime();
    if (isRunning()) {
        time->setString(H::text("105805", {CC_SECTOA(m_event->endTime - now)}));
        time->setColor(kRed);
    } else if (now < m_event->startTime) {
        time->setString(H::text("105804", {CC_SECTOA(m_event->startTime - now)}));
        time->setColor(kGreen);
    } else {
        time->setString(H::text("105801"));
        time->setColor(kRed);
    }
    // For the alliance rows the countdown just written is replaced by a fixed text, and the tail
    // is brought up to date.
    if (m_event->id != kAllianceRowsId) return;
    time->setString(H::text(m_event->descDia));
    time->setColor(kGreen);
    allianceText();
}

void ActivityListCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    // Registered only between onEnter and onExit, so the notification centre does not keep calling
    // a row that has left the stage.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &ActivityListCell::refreshData,
                                                                   notice::kActivityCellRefresh);
    setTouchEnabled(true);
    schedule([this](float dt) { onGameTick(dt); }, 1.0f, kTickKey);
}

void ActivityListCell::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kActivityCellRefresh);
    setTouchEnabled(false);
    // The timer's callback captures a bare this, so it must not outlive the row's time on stage.
    unscheduleAllCallbacks();
    CCTableViewTouchIFCell::onExit();
}

bool ActivityListCell::onTouchBegan(Touch* touch, Event*) {
    // A row scrolled partly out of view still has its full area, so the touch must also lie inside
    // the list container. With no container this test is skipped.
    if (m_listNode && !isTouchInside(m_listNode, touch)) return false;
    if (!m_members.m_touchNode || !isTouchInside(m_members.m_touchNode.get(), touch)) return false;
    m_touchStart = touch->getLocation();
    return true;
}

void ActivityListCell::onTouchEnded(Touch* touch, Event*) {
    setScale(1);
    // A finger lifted more than 10 away from its start was dragging the list; exactly 10 still
    // counts as a tap.
    if (!m_event || touch->getLocation().distance(m_touchStart) > kTapSlop) return;
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    switch (m_event->type) {
    case kGeneral: onGeneralClick(); break;
    case kSiege:
        if (HVRAllianceAcDlg* dialog = HVRAllianceAcDlg::create(m_event.get())) dialogs->addDialog(dialog, false, true);
        break;
    case kBoss: postOpenOrClose(); break;
    case kChristmas:
        if (!isRunning()) break;
        if (HVRActivityChristmasDlg* dialog = HVRActivityChristmasDlg::create(m_event.get()))
            dialogs->addDialogInView(dialog, true, false, false);
        break;
    default: break;
    }
}

// Sends the parent as the notification's object, which tells the observer which cell was tapped.
// The row does not change its own fold state.
void ActivityListCell::postOpenOrClose() {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kActivityCellOpenOrClose, getParent());
}

// While an event runs, only 57000 folds or unfolds. Outside its period, a general event other than
// the alliance rows does so, and an alliance row opens a dialog instead.
void ActivityListCell::onGeneralClick() {
    if (!m_event) return;
    HVRSoundController::sharedSound()->playEffects("ui_confirm");
    if (isRunning()) {
        if (H::parseInt(m_event->id) == 57000) postOpenOrClose();
        return;
    }
    if (m_event->id != kAllianceRowsId) {
        postOpenOrClose();
        return;
    }
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // A player without an alliance is led to the join dialog; a member gets the sign dialog for
    // the row's sort.
    if (!HVRGlobalData::shared()->playerInfo.isInAlliance()) {
        if (HVRJoinAllianceDlg* dialog = HVRJoinAllianceDlg::create(0)) dialogs->addDialogInView(dialog, true, false, false);
        return;
    }
    if (HVRAllianceSignDlg* dialog = HVRAllianceSignDlg::create(m_event->sort, false))
        dialogs->addDialogInView(dialog, true, false, false);
}

// Called back while CCBLoadFile runs in initCell, so the members can be relied on only after that
// call returns.
bool ActivityListCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    return m_members.bind(memberName, node);
}
