/*
 * Runs a three-tab reward dialog for the alliance siege: tab 1 lists kill goals, tabs 2 and 3 show
 * the alliance and member rankings with the rewards of the first table entry. The siege record and
 * the reward tables live in the activity controller, and the dialog reads them afresh on each
 * redraw. init loads the layout, starts a one-second tick for the time line, then either draws tab
 * 1 or first requests the tables, in which case callBack stores them and draws. Drawing clears one
 * shared content node and stacks labels and AllianceActivityRewardCell rows downwards, passing a
 * falling y from block to block. That final y then sizes the scroll area.
 */
#include "view/dialog/alliance/HVRAllianceAcRdDlg.h"

#include <algorithm>
#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRTextHelpers.h"
#include "command/MissileCommands.h"
#include "command/NetResult.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRRewardController.h"
#include "model/HVRAllianceActInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRScoreEventDetail.h"
#include "view/dialog/activity/ActivityHistoryView.h"
#include "view/dialog/tip/HVRTipsDlg.h"

using namespace engine;
using R = HVRDictReader;
using HVRRecordHelpers::text;

namespace {

constexpr int kRewardSheet = 7;
// A touch that moves this far or further between its start and end counts as a swipe, not a tap.
constexpr float kRdSwipe = 30;
// Content height used while a tab is being switched; showGoals and showRanking replace it once
// they know how far their rows reach.
constexpr float kTabHeight = 570;
const Color3B kTabOn(213, 233, 247);
const Color3B kTabOff(140, 154, 166);
const Color3B kHeading(108, 255, 253);
const Color3B kUnmet(255, 0, 0);
const Color3B kMet(255, 255, 255);

HVRActivityController* activities() { return HVRActivityController::getInstance(); }
// Looked up again on each call, so a redraw or tick works with the controller's current record.
const HVRAllianceActInfo& siegeRecord() { return activities()->getAllianceActInfo(); }
void openPopUp(HVRBaseDialog* dialog) {
    if (dialog) HVRDialogController::getInstance()->addDialog(dialog, false, true);
}
// Gives null for a missing table, an empty one, or a first element that is not a dictionary, so
// callers need a single check.
Dictionary* firstEntry(Array* table) {
    return table && table->count() > 0 ? dynamic_cast<Dictionary*>(table->objectAtIndex(0)) : nullptr;
}

}  // namespace

HVRAllianceAcRdDlg* HVRAllianceAcRdDlg::create() {
    auto* dialog = new (std::nothrow) HVRAllianceAcRdDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

HVRAllianceAcRdDlg::~HVRAllianceAcRdDlg() = default;

// Writes 1 to 30 as a Roman numeral: one X per ten, then the numeral of the units. 14 gives one X
// plus the numeral for 4, and 30 gives XXX with the units skipped because they are 0. Numbers
// outside the range, such as 0 or 31, come back as plain digits.
std::string HVRAllianceAcRdDlg::goalNumber(int number) {
    if (number < 1 || number > 30) return std::to_string(number);
    const int units = number % 10;
    return std::string(static_cast<size_t>(number / 10), 'X') + (units ? HVRCommonUtils::getRomannum(units) : "");
}

// Loading the layout fills the member pointers through onAssignCCBMemberVariable, so everything
// that uses them has to come after it. A name the layout lacks leaves its member null, hence the
// checks throughout the class.
bool HVRAllianceAcRdDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kRewardSheet, true);
    // Records that the sheet is held, so that cleanup releases it exactly once.
    m_sheetLoaded = true;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    setLabelText(m_titleTxt.get(), text("133003"));
    if (m_scNode) {
        m_scrollView = ScrollView::create(m_scNode->getContentSize());
        m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
        m_scrollView->setTouchPriority(0);
        m_scNode->addChild(m_scrollView.get());
    }
    setLabelText(m_tab1Txt1.get(), text("133017"));
    setLabelText(m_tab2Txt1.get(), text("133009"));
    setLabelText(m_tab3Txt1.get(), text("133063"));
    setLabelText(m_tipTxt.get(), text("133029"));
    // Moves the content node out of the fixed layout and into the scroll view so that it scrolls.
    // Without a scroll view it stays where the layout put it.
    if (m_tabNode1 && m_scrollView) {
        m_tabNode1->removeFromParent();
        m_tabNode1->setPosition(Vec2(275, 370));
        m_scrollView->addChild(m_tabNode1.get());
    }
    if (m_btnClose) m_btnClose->setTouchPriority(0);
    for (ControlButton* button : {m_rewardBtn.get(), m_playerBtn.get(), m_allianceBtn.get()})
        if (button) button->setTouchPriority(2);
    // The history buttons belong to the ranking tabs only: they are detached here and showRanking
    // attaches them again. onTouchEnded reads their having a parent as the sign that they are on
    // screen.
    if (m_btnNode) m_btnNode->removeFromParent();
    if (m_rewardBtn) setButtonTitle(m_rewardBtn.get(), text("105823").c_str());
    if (m_playerBtn) setButtonTitle(m_playerBtn.get(), text("133085").c_str());
    if (m_allianceBtn) setButtonTitle(m_allianceBtn.get(), text("133086").c_str());
    schedule([this](float dt) { scheduleHandle(dt); }, 1.0f, "siege-reward-tick");
    // Runs the tick once by hand, otherwise the time line would keep its layout text for the first
    // second.
    scheduleHandle(0);
    Array* allianceRanks = activities()->siegeAllianceRankRewards.get();
    // An empty alliance table is taken to mean that the rewards have not been loaded yet. They are
    // requested behind the wait screen, and callBack draws the first tab. A filled table, or a
    // null one, goes straight to drawing.
    if (allianceRanks && allianceRanks->count() == 0) {
        auto* command = new MonsterSiegeRewardInfoCommand();
        command->setSuccessCallback(CallFuncO::create(this, &HVRAllianceAcRdDlg::callBack, nullptr));
        command->sendAndRelease();
        HVRGameController::getInstance()->showWaitInterface();
    } else {
        showRewardByTab(1);
    }
    return true;
}

void HVRAllianceAcRdDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVRAllianceAcRdDlg::onExit() {
    unschedule("siege-reward-tick");
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// Cancels requests aimed at this dialog, so a late reply cannot call callBack on an object that is
// going away, and gives back the sprite sheet taken in init.
void HVRAllianceAcRdDlg::cleanup() {
    HVRNetController::shared()->cancelForTarget(this);
    if (m_sheetLoaded) {
        HVRLoadSprite::doResourceByCommonIndex(kRewardSheet, false);
        m_sheetLoaded = false;
    }
    HVRBaseDialog::cleanup();
}

// Takes down the wait screen raised in init before anything else. A reply without "msReward"
// leaves the controller's tables as they were, and tab 1 is drawn either way.
void HVRAllianceAcRdDlg::callBack(Ref* result) {
    HVRGameController::getInstance()->removeWaitInterface();
    if (Dictionary* msReward = R::findDict(NetResult::dataDictionary(result), "msReward"))
        activities()->setSiegeRewards(msReward);
    showRewardByTab(1);
    scheduleHandle(0);
}

// Picks the time line from the record, first match wins: no start time, countdown to the start,
// countdown to the end while no siege has begun, countdown to the rewards once the siege is over,
// countdown to the end while a siege exists, and finally the closing text.
void HVRAllianceAcRdDlg::scheduleHandle(float) {
    const HVRAllianceActInfo& info = siegeRecord();
    const double now = HVRGlobalData::shared()->getWorldTime();
    // The cast drops fractions, so 59.9 seconds left is shown as 59.
    auto left = [](double seconds) { return std::string(CC_SECTOA(static_cast<int>(seconds))); };
    std::string line;
    if (info.activityST <= 0) line = text("105800");
    else if (now - info.activityST <= 0 && info.siegeST <= 0) line = text("105804", {left(info.activityST - now)});
    else if (info.siegeST <= 0 && info.activityET - now > 0) line = text("105805", {left(info.activityET - now)});
    else if (info.siegeST > 0 && info.rewardTime - now >= 0 && info.siegeET - now <= 0)
        line = text("133082", {left(info.rewardTime - now)});
    else if (info.siegeST > 0 && info.activityET - now > 0) line = text("105805", {left(info.activityET - now)});
    else line = text("133083");
    setLabelText(m_timeTxt.get(), line);
}

// Adds a text to the shared content node, where the next tab switch removes it. The anchor is
// copied from m_tipTxt4, so positions mean the same as for that layout label. Without a content
// node the label is returned unattached and unset, and the caller may also get null.
HVRLabel* HVRAllianceAcRdDlg::addLabel(const std::string& value, const Vec2& position, const Color3B& colour) {
    HVRLabel* label = HVRLabel::create("", 20);
    if (!label || !m_tabRewardNode1) return label;
    label->setString(value);
    if (m_tipTxt4) label->setAnchorPoint(m_tipTxt4->getAnchorPoint());
    label->setColor(colour);
    label->setPosition(position);
    m_tabRewardNode1->addChild(label);
    return label;
}

// Draws the rewards of one entry below y and returns the y for whatever follows. A null entry uses
// no space; an entry with no usable row still takes 100. With y 0 and two rows, the background
// spans -18 to -198, the rows sit at -100 and -188, and the result is -246.
int HVRAllianceAcRdDlg::addRewardCell(Dictionary* entry, int y) {
    if (!entry) return y;
    std::vector<AllianceActivityRewardCell*> rows;
    // Rewards that are not dictionaries, or that the row class refuses, yield null and are dropped
    // here, so the remaining rows and the background close up without gaps.
    for (Ref* reward : *R::getArray(entry, "reward"))
        if (auto* row = AllianceActivityRewardCell::create(dynamic_cast<Dictionary*>(reward))) rows.push_back(row);
    if (rows.empty() || !m_tabRewardNode1) return y - 100;
    const int k = static_cast<int>(rows.size());
    if (SpriteFrame* frame = HVRLoadSprite::loadResource("Activity_down.png")) {
        if (Scale9Sprite* background = Scale9Sprite::createWithSpriteFrame(frame)) {
            // Anchored at its top left, so the height of 90 per row grows downwards from the y set
            // below.
            background->setAnchorPoint(Vec2(0, 1));
            background->setPreferredSize(Size(596, static_cast<float>(90 * k)));
            background->setPositionY(static_cast<float>(y - 18));
            m_tabRewardNode1->addChild(background);
        }
    }
    for (int i = 0; i < k; ++i) {
        rows[static_cast<size_t>(i)]->setPosition(Vec2(10, static_cast<float>(y - 100 - 88 * i)));
        m_tabRewardNode1->addChild(rows[static_cast<size_t>(i)]);
    }
    return y - 100 - 88 * k + 30;
}

// The single way to change tabs; it ignores numbers outside 1 to 3. It resets the scroll view and
// clears the old content before the new tab is built, and that order matters because the builders
// set the final size and offset.
void HVRAllianceAcRdDlg::showRewardByTab(int tab) {
    if (tab < 1 || tab > 3) return;
    m_tab = tab;
    const float viewWidth = m_scNode ? m_scNode->getContentSize().width : 0;
    const float viewHeight = m_scNode ? m_scNode->getContentSize().height : 0;
    if (m_scrollView) {
        // Stops any scrolling still under way on the view and its container, which could otherwise
        // move the content after the offset is reset.
        m_scrollView->stopAllActions();
        m_scrollView->unscheduleAllCallbacks();
        if (Node* container = m_scrollView->getContainer()) {
            container->stopAllActions();
            container->unscheduleAllCallbacks();
        }
        m_scrollView->setContainerSize(Size(viewWidth, kTabHeight));
        // The offset is measured from the bottom, so view height minus content height shows the
        // top. A view 400 high with 570 of content gets -170.
        m_scrollView->setContentOffset(Vec2(0, viewHeight - kTabHeight), false);
    }
    // Detached before the content node is emptied, so the goals tab has no history buttons and
    // showRanking can add the node to a parent again.
    if (m_btnNode) m_btnNode->removeFromParent();
    HVRLabel* titles[] = {m_tab1Txt1.get(), m_tab2Txt1.get(), m_tab3Txt1.get()};
    for (int i = 0; i < 3; ++i)
        if (titles[i]) titles[i]->setColor(i + 1 == tab ? kTabOn : kTabOff);
    if (m_tabRewardNode1) m_tabRewardNode1->removeAllChildren();
    if (tab == 1) showGoals();
    else showRanking(tab);
    // The highlight moves 196 per tab: x is -196, 0 and 196 for tabs 1, 2 and 3.
    if (m_selectBg) m_selectBg->setPosition(Vec2(static_cast<float>(-196 + 196 * (tab - 1)), 243));
}

// Stacks one block per goal: title and status, the two kill conditions, then the rewards. Each
// block starts at the y the previous one returned, so goals with different numbers of rewards do
// not overlap.
void HVRAllianceAcRdDlg::showGoals() {
    const HVRAllianceActInfo& info = siegeRecord();
    setLabelText(m_tipTxt1.get(), text("133017"));
    setLabelText(m_tipTxt2.get(), text("133007") + " " + CC_CMDITOA(info.userKill));
    setLabelText(m_tipTxt3.get(), text("133008") + " " + CC_CMDITOA(info.allKill));
    setLabelText(m_tipTxt4.get(), "");
    int y = 60;
    for (Ref* object : *activities()->siegeGoalRewards.get()) {
        auto* goal = dynamic_cast<Dictionary*>(object);
        if (!goal) continue;
        const int memberKill = R::getInt(goal, "memberKill");
        const int allianceKill = R::getInt(goal, "allianceKill");
        // The stored rank counts from 0, so rank 0 is titled with numeral I.
        HVRLabel* title = addLabel(text("133019", {goalNumber(R::getInt(goal, "rank") + 1)}), Vec2(0, y), kHeading);
        // Draws one condition with its tick or cross and reports whether it is met; reaching the
        // required number exactly counts. The mark follows the text by 30, but never beyond x 520.
        auto killLine = [&](const std::string& key, int need, int have, int lineY, int markY) {
            const bool met = have >= need;
            HVRLabel* line = addLabel(text(key) + " " + std::to_string(need), Vec2(0, lineY), met ? kMet : kUnmet);
            if (line) {
                line->setHorizontalAlignment(TextHAlignment::LEFT);
                line->setVerticalAlignment(TextVAlignment::TOP);
            }
            if (Sprite* mark = HVRLoadSprite::createSprite(met ? "green_yes.png" : "red_no.png")) {
                mark->setScale(0.6f);
                const float width = line ? line->getContentSize().width : 0;
                mark->setPosition(Vec2(static_cast<float>(static_cast<int>(std::min(width + 30, 520.0f))),
                                       static_cast<float>(markY)));
                if (m_tabRewardNode1) m_tabRewardNode1->addChild(mark);
            }
            return met;
        };
        // Both results are stored before they are combined. Calling killLine inside the && below
        // would leave the alliance line undrawn whenever the member goal is unmet.
        const bool memberMet = killLine("133018", memberKill, info.userKill, y - 30, y - 20);
        const bool allianceMet = killLine("133027", allianceKill, info.allKill, y - 60, y - 50);
        const float titleWidth = title ? title->getContentSize().width : 0;
        if (HVRLabel* status = addLabel(text(memberMet && allianceMet ? "133087" : "133088"),
                                        Vec2(static_cast<float>(static_cast<int>(std::min(titleWidth + 30, 350.0f))),
                                             static_cast<float>(y)),
                                        kHeading))
            status->setHorizontalAlignment(TextHAlignment::LEFT);
        // Skips the 60 taken by the condition lines. The first goal starts at 60, so its rewards
        // are laid out from 0, and two rows make the next goal start at -246.
        y = addRewardCell(goal, y - 60);
    }
    const float viewWidth = m_scNode ? m_scNode->getContentSize().width : 0;
    const float viewHeight = m_scNode ? m_scNode->getContentSize().height : 0;
    // y is negative once rows are drawn, so subtracting it enlarges the content. At y -246 the
    // node sits at 346 in a container 546 high: always 200 below the top, whatever the length. The
    // numbers 100 and 300 must therefore change together.
    if (m_tabNode1) m_tabNode1->setPosition(Vec2(275, static_cast<float>(100 - y)));
    if (m_scrollView) {
        m_scrollView->setContainerSize(Size(viewWidth, static_cast<float>(300 - y)));
        m_scrollView->setContentOffset(Vec2(0, viewHeight - static_cast<float>(300 - y)), false);
    }
}

// Serves both ranking tabs: tab 2 reads the alliance's rank, kills and table, and tab 3 the
// player's own. Only the first table entry is drawn here, with the history buttons beneath it.
void HVRAllianceAcRdDlg::showRanking(int tab) {
    const HVRAllianceActInfo& info = siegeRecord();
    const bool alliance = tab == 2;
    const bool started = HVRGlobalData::shared()->getWorldTime() - info.activityST > 0;
    const int rank = alliance ? info.allRank : info.userRank;
    setLabelText(m_tipTxt1.get(), text(alliance ? "133026" : "133062"));
    setLabelText(m_tipTxt2.get(), text(alliance ? "133008" : "133007") + " " +
                                      CC_CMDITOA(alliance ? info.allKill : info.userKill));
    // A rank of 0 or less means unranked. Before the start that shows a text of its own,
    // afterwards "100+" for an alliance or "5000+" for a player.
    const std::string rankText = rank > 0 ? text(alliance ? "133028" : "133010") + " " + CC_CMDITOA(rank)
                                 : !started ? text("133089")
                                            : (alliance ? "100+" : "5000+");
    setLabelText(m_tipTxt3.get(), rankText);
    setLabelText(m_tipTxt4.get(), "");
    int y = 60;
    Array* table = alliance ? activities()->siegeAllianceRankRewards.get() : activities()->siegeMemberRankRewards.get();
    if (Dictionary* first = firstEntry(table)) {
        addLabel(text(alliance ? "133009" : "133011") + " " + std::to_string(R::getInt(first, "rank") + 1), Vec2(0, 60),
                 kHeading);
        y = addRewardCell(first, 60);
    }
    // Placed at the y left by the rewards, or at 60 when the table has no entry. Adding it relies
    // on showRewardByTab having detached it, as a node can have only one parent.
    if (m_btnNode && m_tabRewardNode1) {
        m_btnNode->setPosition(Vec2(267, static_cast<float>(y)));
        m_tabRewardNode1->addChild(m_btnNode.get());
    }
    const float viewWidth = m_scNode ? m_scNode->getContentSize().width : 0;
    const float viewHeight = m_scNode ? m_scNode->getContentSize().height : 0;
    // The same arrangement as in showGoals with room for the buttons: 400 and 600 again keep the
    // node 200 below the top. Two reward rows give y -186, so the node is at 586 in a container of
    // 786.
    if (m_tabNode1) m_tabNode1->setPosition(Vec2(275, static_cast<float>(400 - y)));
    if (m_scrollView) {
        m_scrollView->setContainerSize(Size(viewWidth, static_cast<float>(600 - y)));
        m_scrollView->setContentOffset(Vec2(0, viewHeight - static_cast<float>(600 - y)), false);
    }
}

// Returning true claims the touch, without which onTouchEnded would not be called. The start point
// is kept to tell a tap from a swipe.
bool HVRAllianceAcRdDlg::onTouchBegan(Touch* touch, Event*) {
    m_touchStart = touch->getLocation();
    return true;
}

// Tests targets in order and stops at the first hit. Tabs and the info button react wherever the
// touch began, while closing the dialog and opening a history need a tap.
void HVRAllianceAcRdDlg::onTouchEnded(Touch* touch, Event*) {
    Node* tabs[] = {m_tab1.get(), m_tab2.get(), m_tab3.get()};
    for (int i = 0; i < 3; ++i) {
        if (tabs[i] && isTouchInside(tabs[i], touch)) {
            showRewardByTab(i + 1);
            return;
        }
    }
    // The touch must also lie inside the visible scroll frame, so the button does not react at a
    // place where it has been scrolled out of view.
    if (m_scNode && isTouchInside(m_scNode.get(), touch) && m_infoBtn && isTouchInside(m_infoBtn.get(), touch)) {
        openPopUp(HVRTipsDlg::create(text("133015"), TextHAlignment::LEFT));
        return;
    }
    const Vec2 moved = touch->getLocation() - m_touchStart;
    // Straight-line distance with a strict limit: a move of (20, 20) is about 28.3 and is a tap,
    // while (18, 24) is exactly 30 and is not.
    const bool tap = std::hypot(moved.x, moved.y) < kRdSwipe;
    // With no click area bound this is false, so every tap that reaches this point closes the
    // dialog.
    const bool inArea = m_clickArea && isTouchInside(m_clickArea.get(), touch);
    if (!inArea && tap) {
        HVRDialogController::getInstance()->removeDialog(this);
        return;
    }
    // Having a parent means a ranking tab is showing. On the goals tab the detached buttons must
    // not answer touches.
    if (m_btnNode && m_btnNode->getParent() && inArea && tap) {
        if (m_playerBtn && isTouchInside(m_playerBtn.get(), touch)) openPopUp(ActivityHistoryView::create(2));
        else if (m_allianceBtn && isTouchInside(m_allianceBtn.get(), touch)) openPopUp(ActivityHistoryView::create(3));
    }
}

void HVRAllianceAcRdDlg::onCloseClick(Ref*, Control::EventType) { HVRDialogController::getInstance()->removeDialog(this); }

// Lines are numbered from 1 to 4; any other number gives null.
HVRLabel* HVRAllianceAcRdDlg::getTip(int line) const {
    switch (line) {
        case 1: return m_tipTxt1.get();
        case 2: return m_tipTxt2.get();
        case 3: return m_tipTxt3.get();
        case 4: return m_tipTxt4.get();
        default: return nullptr;
    }
}

// The string has to match the selector name in the layout. Names not handled here get an empty
// handler.
SelectorResolver::ControlHandler HVRAllianceAcRdDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                  const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onCloseClick", onCloseClick);
    return {};
}

// Called for the named nodes while the layout loads. Each string must equal the name used in the
// layout, since a mismatch leaves the member null and the code using it is silently skipped.
bool HVRAllianceAcRdDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_clickArea", Node*, m_clickArea);
    HVR_BIND_MEMBER("m_titleTxt", HVRLabel*, m_titleTxt);
    HVR_BIND_MEMBER("m_timeTxt", HVRLabel*, m_timeTxt);
    HVR_BIND_MEMBER("m_btnClose", ControlButton*, m_btnClose);
    HVR_BIND_MEMBER("m_tab1", Node*, m_tab1);
    HVR_BIND_MEMBER("m_tab2", Node*, m_tab2);
    HVR_BIND_MEMBER("m_tab3", Node*, m_tab3);
    HVR_BIND_MEMBER("m_tab1Txt1", HVRLabel*, m_tab1Txt1);
    HVR_BIND_MEMBER("m_tab2Txt1", HVRLabel*, m_tab2Txt1);
    HVR_BIND_MEMBER("m_tab3Txt1", HVRLabel*, m_tab3Txt1);
    HVR_BIND_MEMBER("m_tipTxt", HVRLabel*, m_tipTxt);
    HVR_BIND_MEMBER("m_tabNode1", Node*, m_tabNode1);
    HVR_BIND_MEMBER("m_tabRewardNode1", Node*, m_tabRewardNode1);
    HVR_BIND_MEMBER("m_tipTxt1", HVRLabel*, m_tipTxt1);
    HVR_BIND_MEMBER("m_tipTxt2", HVRLabel*, m_tipTxt2);
    HVR_BIND_MEMBER("m_tipTxt3", HVRLabel*, m_tipTxt3);
    HVR_BIND_MEMBER("m_tipTxt4", HVRLabel*, m_tipTxt4);
    HVR_BIND_MEMBER("m_scNode", Node*, m_scNode);
    HVR_BIND_MEMBER("m_infoBtn", ControlButton*, m_infoBtn);
    HVR_BIND_MEMBER("m_selectBg", Node*, m_selectBg);
    HVR_BIND_MEMBER("m_btnNode", Node*, m_btnNode);
    HVR_BIND_MEMBER("m_rewardBtn", ControlButton*, m_rewardBtn);
    HVR_BIND_MEMBER("m_playerBtn", ControlButton*, m_playerBtn);
    HVR_BIND_MEMBER("m_allianceBtn", ControlButton*, m_allianceBtn);
    return false;
}

// --- one reward row ---

AllianceActivityRewardCell::AllianceActivityRewardCell(Dictionary* reward) : m_reward(reward) {}

// Returns null for a null reward or when init refuses it, and addRewardCell relies on this to skip
// the entry.
AllianceActivityRewardCell* AllianceActivityRewardCell::create(Dictionary* reward) {
    if (!reward) return nullptr;
    auto* row = new (std::nothrow) AllianceActivityRewardCell(reward);
    if (!row) return nullptr;
    return autoreleasedOrNull(row, row->init());
}

// The reward is parsed before the layout is loaded, so a refused one builds no nodes. The
// dictionary is needed only for this step and is dropped right after, which means init can succeed
// just once per row.
bool AllianceActivityRewardCell::init() {
    if (!Node::init() || !m_reward) return false;
    const HVRScoreReward reward = HVRScoreReward::parse(m_reward);
    m_reward = nullptr;
    // Failing here makes create return null, so such a reward takes no row in the list.
    if (reward.itemWithoutValue) return false;
    const int type = reward.type;
    const int id = reward.value;
    const int count = reward.count;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    HVRRewardController* rewards = HVRRewardController::getInstance();
    for (HVRLabel* label : {m_nameTxt.get(), m_numTxt.get()}) {
        if (!label) continue;
        label->setFontSize(20);
        label->setColor(kTabOn);
    }
    if (m_nameTxt) m_nameTxt->setString(rewards->getNameByType(type, id));
    if (m_numTxt) {
        m_numTxt->setString("X" + CC_CMDITOA(count));
        // Shifts the count 60 to the right of its layout position; the step is relative, so it
        // must run only once.
        m_numTxt->setPositionX(m_numTxt->getPositionX() + 60);
    }
    const std::string picture = rewards->getPicByType(type, id);
    // A reward type without a picture, or one whose sprite cannot be created, keeps its name and
    // count and just shows no icon.
    if (m_iconNode && !picture.empty()) {
        if (Sprite* icon = HVRLoadSprite::createSprite(picture)) {
            HVRCommonUtils::setSpriteMaxSize(icon, 45);
            m_iconNode->addChild(icon);
        }
    }
    return true;
}

bool AllianceActivityRewardCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameTxt", HVRLabel*, m_nameTxt);
    HVR_BIND_MEMBER("m_numTxt", HVRLabel*, m_numTxt);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_prizeNode", Node*, m_prizeNode);
    return false;
}
