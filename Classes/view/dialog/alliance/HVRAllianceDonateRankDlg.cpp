/*
 * Shows alliance members ranked by donation for today, the week or all time, with a countdown to
 * the list's refresh. The dialog sends a command for a ranking and waits for a notice;
 * updateInfo() then copies the current tab's list from the global data into m_list, restarts the
 * countdown and reloads the table. The table fills its rows from that copy, and a tap on a row
 * opens a dialog about its member. When the refresh time has passed, the countdown asks for the
 * current tab again. Observers are held only between onEnter() and onExit().
 */
#include "view/dialog/alliance/HVRAllianceDonateRankDlg.h"

#include <algorithm>
#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelTTF.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "command/AllianceEconomyCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRPlayerInfoBtnDlg.h"
#include "view/dialog/HVRRoleInfoDlg.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

using DonateList = std::vector<HVRSafeObject<HVRAllianceDonateInfo>>;

// Returns the global list itself, not a copy, so a caller can alter it. A tab other than all-time
// or week means today's, the same fallback request() uses.
DonateList& rankingOf(int tab) {
    HVRGlobalData* data = HVRGlobalData::shared();
    switch (tab) {
        case HVRAllianceDonateRankDlg::kAllTime: return data->donateAll;
        case HVRAllianceDonateRankDlg::kWeek: return data->donateWeek;
        default: return data->donateToday;
    }
}

// Drops the member's row; whether it was there.
bool dropMember(DonateList& list, const std::string& uid) {
    // The list may hold empty entries, so the row is tested before its uid is read. Only the first
    // match is dropped.
    auto found = std::find_if(list.begin(), list.end(), [&uid](const HVRSafeObject<HVRAllianceDonateInfo>& row) {
        return row && row->uid == uid;
    });
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

// Pads for a clock display: 7 gives "07" and 12 stays "12". It expects zero or more, which
// countdownText() ensures by clamping.
std::string twoDigits(int value) { return (value <= 9 ? "0" : "") + std::to_string(value); }

void setRowColor(Node* label, const Color3B& color) {
    if (label) label->setColor(color);
}

}  // namespace

// ===================== the row =====================

HVRAllianceDonateRankCell* HVRAllianceDonateRankCell::create(HVRAllianceDonateInfo* record, int index) {
    auto* cell = new (std::nothrow) HVRAllianceDonateRankCell();
    if (!cell) return nullptr;
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    cell->setData(record, index);
    return cell;
}

HVRAllianceDonateRankCell::~HVRAllianceDonateRankCell() {
    // The picture loader was given m_headNode as its target, so it is called off before the row
    // goes away.
    if (m_headImg) m_headImg->cancelHeadImg();
}

bool HVRAllianceDonateRankCell::init() {
    if (!CCTableViewTouchIFCell::init()) return false;
    // A layout that fails to load does not fail the row. The bound members then stay null, and the
    // rest of the class tests them before use.
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    m_headImg = HVRHeadImgNode::create();
    if (m_headImg) addChild(m_headImg.get());
    return true;
}

void HVRAllianceDonateRankCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void HVRAllianceDonateRankCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

// Serves both new and recycled rows, so whatever an earlier record may have switched on or added
// has to be undone here. The index is zero-based and decides the place shown. A null record stops
// after the pictures are cleared, and a tap on such a row does nothing.
void HVRAllianceDonateRankCell::setData(HVRAllianceDonateInfo* record, int index) {
    m_record = record;
    m_index = index;
    // Called off before the head node is emptied, so a picture requested for the previous member
    // is not meant to land in this member's row.
    if (m_headImg) m_headImg->cancelHeadImg();
    if (m_headNode) m_headNode->removeAllChildren();
    if (m_rankNode) m_rankNode->removeAllChildren();
    if (!record) return;
    if (m_headNode) {
        // A member without a picture name gets the stock icon, which is also scaled to 0.7 before
        // the common size limit is applied.
        const bool plain = record->pic.empty();
        // The head picture's name goes through the head-picture check like every other one.
        Sprite* head = HVRLoadSprite::createSprite(plain ? std::string("guidePlayerIcon.png")
                                                         : HVRCommonUtils::getUserHeadPic(record->pic));
        if (head) {
            if (plain) head->setScale(0.7f);
            HVRCommonUtils::setSpriteMaxSize(head, kHeadSize, true);
            m_headNode->addChild(head);
        }
        // Asked for in addition to the head drawn above, so the row already has a picture while
        // the custom one is being fetched.
        if (m_headImg && HVRCommonUtils::isUseCustomPic(record->picVer))
            m_headImg->initHeadImgUrl2(m_headNode.get(), HVRCommonUtils::getCustomPicUrl(record->uid, record->picVer),
                                       1.0f, kHeadSize, true, Vec2::ZERO);
    }
    // The badge follows the member's rank in the alliance, not the place in this list: rank 4
    // loads "Alliance_R4.png". If there is no such sprite, the node stays empty.
    if (m_rankNode)
        if (Sprite* badge = HVRLoadSprite::createSprite("Alliance_R" + std::to_string(record->rank) + ".png")) {
            badge->setScale(0.5f);
            m_rankNode->addChild(badge);
        }

    // A recycled row may come from one of the top places, so all place marks are turned off before
    // the ones for this index are chosen.
    for (int i = 0; i < 3; ++i) {
        if (m_nodeBg[i]) m_nodeBg[i]->setVisible(false);
        if (m_sprBG[i]) m_sprBG[i]->setVisible(false);
        if (m_numspr[i]) m_numspr[i]->setVisible(false);
    }
    if (m_neikuang) m_neikuang->setVisible(false);
    if (m_numCircle) m_numCircle->setVisible(false);
    if (m_numText) m_numText->setVisible(false);
    // Indexes 0 to 2 use ready-made number sprites, with the extra m_neikuang frame for the first.
    // Later rows write the place as text, so index 3 shows "4".
    if (index >= 0 && index < 3) {
        if (index == 0 && m_neikuang) m_neikuang->setVisible(true);
        if (m_nodeBg[index]) m_nodeBg[index]->setVisible(true);
        if (m_numspr[index]) m_numspr[index]->setVisible(true);
    } else if (m_numText) {
        m_numText->setVisible(true);
        m_numText->setFntFile("rudE_paihang_font.fnt");
        m_numText->setString(std::to_string(index + 1));
    }

    // The test for an empty uid keeps a record without one from counting as the player's own while
    // the player's uid is empty too.
    const bool own = !record->uid.empty() && record->uid == HVRGlobalData::shared()->playerInfo.uid;
    if (own) {
        // Runs after the place marks are set, so the player's own row has this frame at any place,
        // not just the first.
        if (m_neikuang) m_neikuang->setVisible(true);
        if (m_numCircle) m_numCircle->setVisible(true);
        if (m_otherheadSpr) m_otherheadSpr->setVisible(false);
        for (HVRSafeObject<Scale9Sprite>& bg : m_sprBG)
            if (bg) bg->setVisible(false);
    } else {
        if (m_numCircle) m_numCircle->setVisible(false);
        if (m_otherheadSpr) m_otherheadSpr->setVisible(true);
        // The reset loop above covers only the first three backgrounds, so the fourth is hidden
        // here. Either branch therefore ends with all four hidden.
        if (m_sprBG[3]) m_sprBG[3]->setVisible(false);
    }
    const Color3B color = own ? Color3B(250, 224, 143) : Color3B(201, 188, 149);
    setRowColor(m_text1.get(), color);
    setRowColor(m_text2.get(), color);
    setRowColor(m_text3.get(), color);
    if (m_text1) m_text1->setString(record->playerName);
    if (m_text2) m_text2->setString(CC_CMDITOA(record->donation));
    if (m_text3) m_text3->setString(CC_CMDITOA(record->allianceHonor));
}

bool HVRAllianceDonateRankCell::onTouchBegan(Touch* touch, Event*) {
    // Refusing a touch outside the hit area leaves it to others; no onTouchEnded() follows for
    // this row.
    if (!m_hintBGNode || !isTouchInside(m_hintBGNode.get(), touch)) return false;
    m_touchStart = touch->getLocation();
    return true;
}

void HVRAllianceDonateRankCell::onTouchEnded(Touch* touch, Event*) {
    const Vec2 end = touch->getLocation();
    // Rows sit in a scrolling list, so a finger that moved more than kTapSlack on either axis was
    // dragging and opens nothing. A move of exactly kTapSlack still counts as a tap.
    if (std::fabs(end.x - m_touchStart.x) > kTapSlack || std::fabs(end.y - m_touchStart.y) > kTapSlack) return;
    if (!m_record || !m_hintBGNode || !isTouchInside(m_hintBGNode.get(), touch)) return;
    HVRSoundController::sharedSound()->playEffects("ui_confirm");
    HVRPlayerInfo& own = HVRGlobalData::shared()->playerInfo;
    // The player's own row opens the profile dialog, built from the full player data; another
    // member's row opens the action buttons, built from the donation record alone.
    if (!own.uid.empty() && m_record->uid == own.uid) {
        if (HVRRoleInfoDlg* profile = HVRRoleInfoDlg::create(&own, 1))
            HVRDialogController::getInstance()->addDialogInView(profile, true);
        return;
    }
    if (HVRPlayerInfoBtnDlg* actions = HVRPlayerInfoBtnDlg::create("")) {
        actions->InitBtns(m_record);
        HVRDialogController::getInstance()->addDialog(actions, false, true);
    }
}

SelectorResolver::MenuItemHandler HVRAllianceDonateRankCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRAllianceDonateRankCell::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool HVRAllianceDonateRankCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_numText", HVRLabel*, m_numText);
    HVR_BIND_MEMBER("m_text1", HVRLabelTTF*, m_text1);
    HVR_BIND_MEMBER("m_text2", HVRLabel*, m_text2);
    HVR_BIND_MEMBER("m_text3", HVRLabel*, m_text3);
    // Layout names count from 1 and slots from 0, so "m_sprBG4" is m_sprBG[3], the one setData()
    // handles apart from the other three.
    HVR_BIND_MEMBER("m_sprBG1", Scale9Sprite*, m_sprBG[0]);
    HVR_BIND_MEMBER("m_sprBG2", Scale9Sprite*, m_sprBG[1]);
    HVR_BIND_MEMBER("m_sprBG3", Scale9Sprite*, m_sprBG[2]);
    HVR_BIND_MEMBER("m_sprBG4", Scale9Sprite*, m_sprBG[3]);
    HVR_BIND_MEMBER("m_numspr1", Sprite*, m_numspr[0]);
    HVR_BIND_MEMBER("m_numspr2", Sprite*, m_numspr[1]);
    HVR_BIND_MEMBER("m_numspr3", Sprite*, m_numspr[2]);
    HVR_BIND_MEMBER("m_nodeBg1", Node*, m_nodeBg[0]);
    HVR_BIND_MEMBER("m_nodeBg2", Node*, m_nodeBg[1]);
    HVR_BIND_MEMBER("m_nodeBg3", Node*, m_nodeBg[2]);
    // The name without a number is a separate node, not one of the three place backgrounds above.
    HVR_BIND_MEMBER("m_nodeBg", Node*, m_nodeBgAll);
    HVR_BIND_MEMBER("m_otherheadSpr", Sprite*, m_otherheadSpr);
    HVR_BIND_MEMBER("m_numCircle", Sprite*, m_numCircle);
    HVR_BIND_MEMBER("m_neikuang", Scale9Sprite*, m_neikuang);
    HVR_BIND_MEMBER("m_headNode", Node*, m_headNode);
    HVR_BIND_MEMBER("m_rankNode", Node*, m_rankNode);
    HVR_BIND_MEMBER("m_hintBGNode", Node*, m_hintBGNode);
    return false;
}

// ===================== the dialog =====================

HVRAllianceDonateRankDlg* HVRAllianceDonateRankDlg::create(int type) {
    auto* dialog = new (std::nothrow) HVRAllianceDonateRankDlg();
    if (!dialog) return nullptr;
    dialog->m_type = type;
    return autoreleasedOrNull(dialog, dialog->init());
}

HVRAllianceDonateRankDlg::~HVRAllianceDonateRankDlg() {
    // The table holds plain pointers to the dialog and may be retained elsewhere, so it is
    // detached before the dialog is gone.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
}

bool HVRAllianceDonateRankDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(7, true);
    m_sheetLoaded = true;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    m_rows = Array::create();
    if (m_buildBG) {
        const float before = m_buildBG->getContentSize().height;
        changeBGHeight(m_buildBG.get());
        // Both heights are cut to whole numbers before subtracting, so 600 growing to 760.5 counts
        // as 160. The list node is moved down and made taller by that amount: with its origin at
        // the bottom, y 100 and height 500 become -60 and 660, and its top stays at 600.
        const int grown = static_cast<int>(m_buildBG->getContentSize().height) - static_cast<int>(before);
        if (m_infoList) {
            m_infoList->setPositionY(m_infoList->getPositionY() - static_cast<float>(grown));
            const Size box = m_infoList->getContentSize();
            m_infoList->setContentSize(Size(static_cast<float>(static_cast<int>(box.width)),
                                            static_cast<float>(static_cast<int>(box.height) + grown)));
        }
    }
    if (m_todayBtn) setButtonTitle(m_todayBtn.get(), text("115812").c_str());
    if (m_historyBtn) setButtonTitle(m_historyBtn.get(), text("115813").c_str());
    if (m_weekBtn) setButtonTitle(m_weekBtn.get(), text("115300").c_str());
    // The argument is left empty because the time itself goes into m_timeLeftText, which changes
    // every second.
    if (m_timeTitleText) m_timeTitleText->setString(text("115824", {""}));
    if (m_textTitle1) m_textTitle1->setString(text("115825"));
    if (m_textTitle2) m_textTitle2->setString(text("115811"));
    if (m_textTitle3) m_textTitle3->setString(text("115810"));
    // Made after the list node has been resized, so that the table is created in the grown box and
    // not in the layout's original one.
    m_table = createVerticalListIn(m_infoList.get(), this, this, 1);
    m_tab = kToday;
    // Only today's ranking is fetched on opening; the other two are requested when their tabs are
    // first shown. Until updateInfo() runs, m_list is empty and the table has no rows.
    request(kToday);
    return true;
}

void HVRAllianceDonateRankDlg::onEnter() {
    HVRBaseDialog::onEnter();
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    // All three ranking notices lead to the same method, which redraws whichever tab is current. A
    // late reply for a tab already left therefore cannot put its rows under the wrong button.
    centre->addObserver(this, &HVRAllianceDonateRankDlg::updateInfo, notice::kAllianceDonateRankAll);
    centre->addObserver(this, &HVRAllianceDonateRankDlg::updateInfo, notice::kAllianceDonateRankToday);
    centre->addObserver(this, &HVRAllianceDonateRankDlg::updateInfo, notice::kAllianceDonateRankWeek);
    centre->addObserver(this, &HVRAllianceDonateRankDlg::removeMember, notice::kAllianceDataChange);
    setTitleName(text("115823"));
}

void HVRAllianceDonateRankDlg::onExit() {
    // Stops the countdown along with any other timer, so no tick can send a request once the
    // dialog has left.
    unscheduleAllCallbacks();
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kAllianceDonateRankAll);
    centre->removeObserver(this, notice::kAllianceDonateRankToday);
    centre->removeObserver(this, notice::kAllianceDonateRankWeek);
    centre->removeObserver(this, notice::kAllianceDataChange);
    HVRBaseDialog::onExit();
}

void HVRAllianceDonateRankDlg::cleanup() {
    // The flag is cleared after the release, so a second cleanup() does not free the sheet twice.
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(7, false);
    m_sheetLoaded = false;
    HVRBaseDialog::cleanup();
}

void HVRAllianceDonateRankDlg::request(int tab) {
    HVRGameController::getInstance()->showWaitInterface();
    CommandBase* command = nullptr;
    // The choice has to agree with rankingOf(), which picks the list that updateInfo() reads after
    // the reply.
    if (tab == kAllTime) command = new AllianceDonateAllCommand();
    else if (tab == kWeek) command = new AllianceDonateWeekCommand();
    else command = new AllianceDonateTodayCommand();
    command->sendAndRelease();
}

ControlButton* HVRAllianceDonateRankDlg::getTabButton(int tab) const {
    switch (tab) {
        case kToday: return m_todayBtn.get();
        case kAllTime: return m_historyBtn.get();
        case kWeek: return m_weekBtn.get();
        default: return nullptr;
    }
}

void HVRAllianceDonateRankDlg::onClickTodayBtn(Ref*, Control::EventType) { showTab(kToday); }
void HVRAllianceDonateRankDlg::onClickHistoryBtn(Ref*, Control::EventType) { showTab(kAllTime); }
void HVRAllianceDonateRankDlg::onClickWeekBtn(Ref*, Control::EventType) { showTab(kWeek); }

void HVRAllianceDonateRankDlg::showTab(int tab) {
    // The range check matters beyond the buttons, because m_tab is also used as an index into
    // m_askedAgainFor.
    if (tab == m_tab || tab < kToday || tab > kWeek) return;
    m_tab = tab;
    updateInfo();
}

// Runs on a tab change, on each ranking notice and after a removal, so it rebuilds everything from
// m_tab and the global data and relies on no earlier pass. The current tab's button is disabled,
// which both marks it and blocks a second press.
void HVRAllianceDonateRankDlg::updateInfo(Ref*) {
    for (int tab = kToday; tab <= kWeek; ++tab)
        if (ControlButton* button = getTabButton(tab)) button->setEnabled(tab != m_tab);
    if (m_timeNode) m_timeNode->setVisible(m_tab != kAllTime);
    if (m_tab == kAllTime && !m_allLoaded) {
        // Set before the request goes out, so the pass that follows the reply skips this branch
        // and shows the rows. This first pass returns early and leaves the table as it was.
        m_allLoaded = true;
        request(kAllTime);
        return;
    }
    if (m_tab == kWeek && !m_weekLoaded) {
        // Requested once, as for all-time, but this pass goes on and shows what the week list
        // already holds until the reply brings a new pass.
        m_weekLoaded = true;
        request(kWeek);
    }
    // A copy, so that the row count and the rows the table asks for stay in step even when a
    // member is dropped from the global list between two reloads.
    m_list = rankingOf(m_tab);
    if (m_rows) {
        m_rows->removeAllObjects();
        for (const HVRSafeObject<HVRAllianceDonateInfo>& row : m_list) m_rows->addObject(row.get());
    }
    // The timer may still be running for the tab just left, with that tab's refresh time, so it is
    // stopped before a new time is chosen.
    stopCountdown();
    m_refreshTime = 0;
    // A list without a refresh time shows no countdown.
    if (m_tab != kAllTime && !m_list.empty() && m_list.front() && m_list.front()->time > 0) {
        // The first row's time stands for the whole list.
        m_refreshTime = m_list.front()->time;
        // Called directly so the text is right at once, without waiting a second for the timer.
        // For a time already past, this call is the one that asks for a new list.
        tickCountdown();
        // The timer is started only for a time still ahead; a past one was dealt with by the
        // direct call.
        if (!isScheduled(kCountdownKey) && m_refreshTime > HVRGlobalData::shared()->getWorldTime())
            schedule([this](float) { tickCountdown(); }, 1.0f, kCountdownKey);
    }
    if (m_table) m_table->reloadData();
}

bool HVRAllianceDonateRankDlg::isCountingDown() const { return isScheduled(kCountdownKey); }

void HVRAllianceDonateRankDlg::stopCountdown() {
    if (isScheduled(kCountdownKey)) unschedule(kCountdownKey);
}

// Zero is still displayed: with a refresh time of 1000, world time 1000 shows "00:00:00", and 1001
// gives -1, which ends the countdown and asks for the list.
void HVRAllianceDonateRankDlg::tickCountdown() {
    const int remaining = HVRRecordHelpers::truncToInt(m_refreshTime - HVRGlobalData::shared()->getWorldTime());
    if (remaining < 0) {
        stopCountdown();
        // A refresh time that stays in the past is asked about once, not after every reply.
        if (m_askedAgainFor[m_tab] != m_refreshTime) {
            // Remembered for each tab and before the request, so a reply that brings the same past
            // time back through updateInfo() does not send another one. A different time is
            // allowed its own request.
            m_askedAgainFor[m_tab] = m_refreshTime;
            request(m_tab);
        }
        return;
    }
    if (m_timeLeftText) m_timeLeftText->setString(countdownText(remaining));
}

// Days appear only when there is at least one. 93784 seconds are 1 day with 7384 left, so the text
// is "1", the day word, a space and "02:03:04"; 59 gives "00:00:59", and a negative value is
// treated as 0.
std::string HVRAllianceDonateRankDlg::countdownText(int seconds) {
    seconds = std::max(0, seconds);
    const int days = seconds / 86400;
    std::string shown = days > 0 ? std::to_string(days) + text("103005") + " " : std::string();
    return shown + twoDigits((seconds % 86400) / 3600) + ":" + twoDigits((seconds % 3600) / 60) + ":" +
           twoDigits(seconds % 60);
}

void HVRAllianceDonateRankDlg::removeMember(Ref* object) {
    // Only a member's uid as text names a removal; the member list's dictionaries do not.
    auto* uid = dynamic_cast<String*>(object);
    if (!uid || uid->getString().empty()) return;
    // Done before today's list, because a hit there calls updateInfo(), and with the all-time tab
    // open that pass should already copy the shortened list.
    dropMember(HVRGlobalData::shared()->donateAll, uid->getString());
    if (dropMember(HVRGlobalData::shared()->donateToday, uid->getString())) updateInfo();
}

ssize_t HVRAllianceDonateRankDlg::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_list.size()); }

Size HVRAllianceDonateRankDlg::tableCellSizeForIndex(TableView* table, ssize_t index) {
    // Bounded by the copied list, like tableCellAtIndex(), so an index past its end takes no space
    // and gets no cell.
    if (index < 0 || index >= numberOfCellsInTableView(table)) return Size::ZERO;
    return Size(kRowWidth, kRowHeight);
}

Size HVRAllianceDonateRankDlg::cellSizeForTable(TableView*) { return Size(kRowWidth, kRowHeight); }

TableViewCell* HVRAllianceDonateRankDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return nullptr;
    HVRAllianceDonateInfo* record = m_list[static_cast<size_t>(index)].get();
    // With no cell free for reuse the result is null and a new row is made. A reused one is
    // refilled completely by setData(), so nothing of its former member should carry over.
    auto* cell = dynamic_cast<HVRAllianceDonateRankCell*>(table->dequeueCell());
    if (cell) cell->setData(record, static_cast<int>(index));
    else cell = HVRAllianceDonateRankCell::create(record, static_cast<int>(index));
    return cell;
}

SelectorResolver::MenuItemHandler HVRAllianceDonateRankDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRAllianceDonateRankDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                         const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // The three handlers differ only in the tab they pass to showTab(), which ignores the one
    // already open.
    HVR_BIND_CONTROL_SELECTOR("onClickTodayBtn", onClickTodayBtn);
    HVR_BIND_CONTROL_SELECTOR("onClickHistoryBtn", onClickHistoryBtn);
    HVR_BIND_CONTROL_SELECTOR("onClickWeekBtn", onClickWeekBtn);
    return {};
}

bool HVRAllianceDonateRankDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_todayBtn", ControlButton*, m_todayBtn);
    HVR_BIND_MEMBER("m_historyBtn", ControlButton*, m_historyBtn);
    HVR_BIND_MEMBER("m_weekBtn", ControlButton*, m_weekBtn);
    // Called while init() loads the layout, so this node is bound in time to be resized there and
    // to receive the table.
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_timeTitleText", HVRLabel*, m_timeTitleText);
    HVR_BIND_MEMBER("m_timeLeftText", HVRLabel*, m_timeLeftText);
    HVR_BIND_MEMBER("m_textTitle1", HVRLabel*, m_textTitle1);
    HVR_BIND_MEMBER("m_textTitle2", HVRLabel*, m_textTitle2);
    HVR_BIND_MEMBER("m_textTitle3", HVRLabel*, m_textTitle3);
    HVR_BIND_MEMBER("m_totalNode", Node*, m_totalNode);
    HVR_BIND_MEMBER("m_timeNode", Node*, m_timeNode);
    return false;
}
