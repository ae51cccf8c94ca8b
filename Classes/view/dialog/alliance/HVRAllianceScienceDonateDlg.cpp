/*
 * Shows one alliance science and lets the player give resources to it. Almost everything drawn is
 * read afresh from the record that science() fetches, so a redraw is just another onRefreshData. A
 * tap on a choice goes through onSendDonate, which checks the rules, starts counting the bar up
 * and sends the request. While the count runs, m_refreshAllowed is false, which holds back both
 * redraws and further donations until a timer sets it again. The layout must be loaded before any
 * label or node is used, and every bound member may be null if the layout lacks it.
 */
#include "view/dialog/alliance/HVRAllianceScienceDonateDlg.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/CCStarBar.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRClipNode.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRScienceController.h"
#include "model/HVRAllianceScienceInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRUseResToolDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/exchange/GoldExchangeView.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

constexpr int kDonateSheet = 11;
constexpr float kIconSize = 130;
constexpr float kGetLabelWidth = 80;
// Seconds from sending a donation until redraws and new donations are allowed again.
constexpr float kRefreshDelay = 1.2f;
constexpr int kGold = 5;
// Each scheduled callback has its own key, so stopping the count leaves the cool-down clock and
// the closing timer running.
constexpr const char* kCoolDownKey = "donate_cool_down";
constexpr const char* kCountKey = "donate_count";
constexpr const char* kCountEndKey = "donate_count_end";
const Color3B kGrey(128, 128, 128);
const Color3B kCoolColour(34, 252, 255);

// The record's finishTime, donateCDTime and jointime are all compared with this clock, so they
// must be in its seconds.
int nowSeconds() { return HVRGlobalData::shared()->getWorldTime(); }
// A value of "alliance_science": k1 to k12.
int scienceConfig(int k) { return HVRGlobalData::shared()->allianceScience[static_cast<size_t>(k - 1)]; }

void setShown(Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// The resource icon of a choice into its holder, tinted white; null without a holder or a picture.
Sprite* putIcon(Node* holder, int type) {
    if (!holder) return nullptr;
    holder->removeAllChildren();
    // onRefreshData hides the holder of an unavailable choice, so it has to be shown again here in
    // case the choice has become available.
    holder->setVisible(true);
    Sprite* icon = HVRLoadSprite::createSprite(HVRCommonUtils::getResourceIconByType(type));
    if (icon) holder->addChild(icon);
    return icon;
}

}  // namespace

// The division drops the rest: 150 s at 60 s per gold cost 2 gold, and 30 s give 0, which is
// raised to 1. The inner max keeps a configured 0 from dividing by zero.
int science_donate::clearCost(int secondsLeft, int secondsPerGold) {
    return std::max(1, secondsLeft / std::max(1, secondsPerGold));
}

// Adding 9 before dividing rounds the tenth up, so a count takes at most ten frames: a progress of
// 25 gives 34 / 10 = 3 per frame, done in nine. The minimum of 1 makes sure that a count ends.
int science_donate::countStep(int progress) { return std::max(1, (progress + 9) / 10); }

// Calculated in double so that a large progress times the bar width keeps its precision, then
// rounded down: 50 of 200 gives 109, 1 of 3 gives 145. Progress beyond the needed amount stays at
// the full 436.
float science_donate::barWidth(int progress, int needed) {
    if (needed <= 0 || progress <= 0) return 0;
    const double width = std::floor(static_cast<double>(progress) * kBarWidth / needed);
    return static_cast<float>(std::min<double>(kBarWidth, width));
}

// Only a positive fraction that starts with the point gets the zero. "0.5" and "12" come back
// unchanged, and so does ".0", as its number isn't above 0.
std::string science_donate::effectValueText(const std::string& value) {
    const double number = HVRRecordHelpers::parseSciNumber(value);
    return number > 0 && number < 1 && !value.empty() && value[0] == '.' ? "0" + value : value;
}

HVRAllianceScienceDonateDlg* HVRAllianceScienceDonateDlg::create(int scienceId) {
    auto* dialog = new (std::nothrow) HVRAllianceScienceDonateDlg();
    if (!dialog) return nullptr;
    // The id must be set before init, which already looks up the science with it.
    dialog->m_scienceId = scienceId;
    return autoreleasedOrNull(dialog, dialog->init());
}

// Looks the record up on every call instead of keeping a pointer. The fallback m_empty is made in
// init, so this must not be called before that.
HVRAllianceScienceInfo& HVRAllianceScienceDonateDlg::science() const {
    if (HVRAllianceScienceInfo* known = HVRScienceController::getInstance()->getAllianceScience(m_scienceId))
        return *known;
    return *m_empty;
}

bool HVRAllianceScienceDonateDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kDonateSheet, true);
    // Tells cleanup that there is a load to release.
    m_sheetLoaded = true;
    setModelLayerTouchPriority(2);
    // Must come before the first call of science(), which dereferences it for an unknown id.
    m_empty = HVRAllianceScienceInfo::create(nullptr);
    // Loading the layout calls onAssignCCBMemberVariable and fills the members; before this line
    // they are all null.
    CCBLoadFile(kLayout, this, this);
    setContentSize(Director::getInstance()->getWinSize());
    const HVRAllianceScienceInfo& shown = science();

    if (m_nameLabel) m_nameLabel->setString(text("115801"));
    if (m_iconNode) {
        m_iconNode->removeAllChildren();
        if (Sprite* icon = HVRLoadSprite::createSprite(shown.icon + ".png")) {
            HVRCommonUtils::setSpriteMaxSize(icon, kIconSize);
            m_iconNode->addChild(icon);
        }
    }
    if (m_researshLabel) m_researshLabel->setString(text("110031"));
    if (m_noticeLabel) m_noticeLabel->setString(text("115805"));
    // A label wider than the limit is squeezed horizontally to fit: a width of 100 gets scale 0.8.
    // Narrower ones keep their size.
    for (HVRSafeObject<HVRLabel>& get : m_getLabel)
        if (get) {
            get->setString(text("102148"));
            const float width = get->getContentSize().width;
            if (width > kGetLabelWidth) get->setScaleX(kGetLabelWidth / width);
        }

    // The panel is chosen once, here, and later redraws don't switch it. The short one is for a
    // science whose research is still running, that is at its highest level, or that has all its
    // stars with the last bar full. With star 5 of 5 and 1000 of 1000 progress it is short; with
    // star 4 of 5 it is long.
    const bool topLevel = shown.level >= shown.maxLevel;
    m_shortPanel = shown.finishTime > nowSeconds() || topLevel ||
                   (shown.star == shown.donate && shown.currentPro >= shown.needPro);
    setShown(m_shortNode.get(), m_shortPanel);
    setShown(m_longNode.get(), !m_shortPanel);
    // The short panel puts the science's own name in place of the general title set above.
    if (m_shortPanel && m_nameLabel) m_nameLabel->setString(text(shown.name));

    m_shownProgress = m_targetProgress = shown.currentPro;
    m_neededProgress = shown.needPro;
    m_step = 1;

    if (m_desLabel) m_desLabel->setString(text(shown.description));
    if (m_curLabel) m_curLabel->setString(text("115803"));
    if (m_nextLabel) m_nextLabel->setString(text("115804"));
    // The id's "destip" property is the key of a text with a placeholder; the same text serves for
    // the current and the next value.
    const std::string effectKey = HVRCommonUtils::getPropById(std::to_string(m_scienceId), "destip");
    if (m_curNumLabel) m_curNumLabel->setString(text(effectKey, {science_donate::effectValueText(shown.para2)}));
    if (m_nextNumLabel) m_nextNumLabel->setString(text(effectKey, {science_donate::effectValueText(shown.nextPara2)}));

    m_starBar = CCStarBar::createStarBar(shown.donate, true);
    if (m_starBar && m_starNode) m_starNode->addChild(m_starBar.get());

    // The clip's width is what shows the progress: showProgress resizes it, and the bar pictures
    // inside stay as they are.
    m_clip = HVRClipNode::create(Size(500, 60));
    if (m_clip) {
        m_clip->setAnchorPoint(Vec2::ZERO);
        // Each piece is 425 * 0.8 = 340 wide, so the two overlap and reach from 0 to 216 + 340 =
        // 556, more than the widest clip of 436. A full bar therefore has no gap.
        for (float x : {0.f, 216.f}) {
            auto* bar = Scale9Sprite::createWithSpriteFrame(HVRLoadSprite::loadResource("UI_jindutiao.png"));
            if (!bar) continue;
            bar->setInsetLeft(8);
            bar->setInsetRight(8);
            bar->setContentSize(Size(425, 23));
            bar->setAnchorPoint(Vec2::ZERO);
            bar->setScaleX(0.8f);
            bar->setPosition(x, 0);
            m_clip->addChild(bar);
        }
        if (m_clipBarNode) m_clipBarNode->addChild(m_clip.get());
    }

    // Needs the star bar and the clip made above, as it sets the progress of both.
    onRefreshData();
    // onRefreshData leaves the star bar alone at the highest level, so it is filled here. There is
    // no next level, hence the empty labels.
    if (topLevel) {
        if (m_nextLabel) m_nextLabel->setString("");
        if (m_nextNumLabel) m_nextNumLabel->setString("");
        if (m_starBar) m_starBar->setProgress(shown.donate, 1, true);
    }
    return true;
}

void HVRAllianceScienceDonateDlg::onEnter() {
    HVRBaseDialog::onEnter();
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRAllianceScienceDonateDlg::onRefreshData,
                                                                   notice::kScienceDonate);
    setTouchEnabled(true);
    // The first update was already made by onRefreshData in init, so the countdown is right during
    // the first second too.
    schedule([this](float) { updateCoolDown(); }, 1.0f, kCoolDownKey);
}

void HVRAllianceScienceDonateDlg::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kScienceDonate);
    setTouchEnabled(false);
    // Also stops a count and its closing timer if the dialog leaves in the middle of a donation,
    // as it does when the donation fills the bar.
    unscheduleAllCallbacks();
    HVRBaseDialog::onExit();
}

// The flag pairs one release with the one load in init, even if this runs again or init stopped
// before loading.
void HVRAllianceScienceDonateDlg::cleanup() {
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kDonateSheet, false);
    m_sheetLoaded = false;
    HVRBaseDialog::cleanup();
}

// The text shows the numbers as they are, while the bar is capped: 1070 of 1000 reads so but draws
// a full bar.
void HVRAllianceScienceDonateDlg::showProgress(int shown) {
    if (m_barLabel) m_barLabel->setString(CC_CMDITOA(shown) + "/" + CC_CMDITOA(m_neededProgress));
    if (m_clip) m_clip->setContentSize(Size(science_donate::barWidth(shown, m_neededProgress), 60));
}

void HVRAllianceScienceDonateDlg::onRefreshData(Ref*) {
    // A notice that comes during a count is dropped without loss, because the timer in
    // startCounting calls this again and the record is read then.
    if (!m_refreshAllowed) return;
    const HVRAllianceScienceInfo& shown = science();
    // Undoes the lock that onSendDonate put on all buttons. The unavailable choices are disabled
    // again further down, so this has to come first.
    for (HVRSafeObject<ControlButton>& button : m_btn)
        if (button) button->setEnabled(true);
    const int types[kChoices] = {shown.lowRes, shown.midRes, shown.highRes};
    const int amounts[kChoices] = {shown.lowNum, shown.midNum, shown.highNum};
    const int contributions[kChoices] = {shown.lowContribute, shown.midContribute, shown.highContribute};
    const int progress[kChoices] = {shown.lowProgress, shown.midProgress, shown.highProgress};
    Sprite* icons[kChoices] = {};
    for (int k = 0; k < kChoices; ++k) {
        if (m_donateLabel[k]) {
            m_donateLabel[k]->setString(CC_CMDITOA(amounts[k]));
            // Every choice's amount reads red only while the player lacks it.
            m_donateLabel[k]->setColor(HVRCommonUtils::isEnoughResourceByType(types[k], amounts[k]) ? Color3B::WHITE
                                                                                                   : Color3B::RED);
        }
        if (m_conLabel[k]) m_conLabel[k]->setString(CC_ITOA(contributions[k]));
        if (m_proLabel[k]) m_proLabel[k]->setString(CC_CMDITOA(progress[k]));
        icons[k] = putIcon(m_resIcon[k].get(), types[k]);
    }
    m_neededProgress = shown.needPro;
    showProgress(shown.currentPro);
    // The arrow moves left by 25 for each star beyond the first: with the star node at 300 and
    // donate 5 it stands at 300 - 125 + 25 = 200.
    if (m_jianTouSpr && m_starNode)
        m_jianTouSpr->setPositionX(m_starNode->getPositionX() - 25.f * static_cast<float>(shown.donate) + 25.f);
    if (m_starBar && shown.level < shown.maxLevel)
        m_starBar->setProgress(shown.star, static_cast<float>(shown.currentPro),
                               shown.currentPro >= shown.needPro && shown.star == shown.donate);
    for (Sprite* white : {m_resIcon22.get(), m_resIcon23.get(), icons[1], icons[2]})
        if (white) white->setColor(Color3B::WHITE);

    // The low choice is always offered. This pass must follow the one above, since it replaces the
    // amount and its colour with a grey text and greys the icon just made.
    const bool available[kChoices] = {true, shown.midAvailable != 0, shown.highAvailable != 0};
    for (int k = 0; k < kChoices; ++k) {
        setShown(m_selNode[k].get(), available[k]);
        if (available[k]) continue;
        if (m_btn[k]) m_btn[k]->setEnabled(false);
        if (m_donateLabel[k]) {
            m_donateLabel[k]->setColor(kGrey);
            m_donateLabel[k]->setString(text("115831"));
        }
        if (icons[k]) HVRCommonUtils::setSpriteGray(icons[k], true);
        setShown(m_resIcon[k].get(), false);
    }
    updateCoolDown();
}

// Runs every second and at the end of each redraw. It writes to the shared player record as well
// as the screen: donateAvailable goes back to 1 here, and onSendDonate reads it.
void HVRAllianceScienceDonateDlg::updateCoolDown() {
    HVRAllianceInfo& alliance = HVRGlobalData::shared()->playerInfo.allianceInfo;
    const int left = alliance.donateCDTime - nowSeconds();
    if (left > 0) {
        setShown(m_coolNode.get(), true);
        if (m_coolTimeLabel) {
            m_coolTimeLabel->setString(CC_SECTOA(left));
            // With k6 at 3600, the countdown turns red from 3600 s left upwards, or at any time
            // left while donating is locked. Only the end of the cool-down sets the normal colour
            // again.
            if (left >= scienceConfig(6) || alliance.donateAvailable == 0) m_coolTimeLabel->setColor(Color3B::RED);
        }
        return;
    }
    if (m_coolTimeLabel) m_coolTimeLabel->setColor(kCoolColour);
    alliance.donateAvailable = 1;
    setShown(m_coolNode.get(), false);
}

// The checks go from general to particular: a count still running, too short a time since joining,
// a locked cool-down, then the choice itself. Only a donation the player can pay for reaches the
// controller; a missing resource leads to a way of getting it.
void HVRAllianceScienceDonateDlg::onSendDonate(int choice) {
    if (!m_refreshAllowed) return;
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    if (nowSeconds() - player.allianceInfo.jointime < scienceConfig(3) && player.isfirstJoin == 0) {
        HVRCommonUtils::flyHint("", "", text("115164"), 2, 3.0f);
        return;
    }
    // The flag decides, not the time left: while the cool-down is running but donateAvailable
    // isn't 0, the player may go on donating.
    if (player.allianceInfo.donateAvailable == 0) {
        offerClearing();
        return;
    }
    const HVRAllianceScienceInfo& shown = science();
    // A choice outside 1 to 3 ends up with amount 0 and returns below, without indexing the
    // arrays.
    const bool known = choice >= 1 && choice <= kChoices;
    const size_t k = known ? static_cast<size_t>(choice - 1) : 0;
    const int type = known ? std::array<int, kChoices>{shown.lowRes, shown.midRes, shown.highRes}[k] : -1;
    const int amount = known ? std::array<int, kChoices>{shown.lowNum, shown.midNum, shown.highNum}[k] : 0;
    const int progress =
            known ? std::array<int, kChoices>{shown.lowProgress, shown.midProgress, shown.highProgress}[k] : 0;
    const int contribution =
            known ? std::array<int, kChoices>{shown.lowContribute, shown.midContribute, shown.highContribute}[k] : 0;
    // Sets up the count for startCounting: 950 now and 120 given make a target of 1070 with a step
    // of 12, reached in ten frames.
    m_shownProgress = shown.currentPro;
    m_targetProgress = shown.currentPro + progress;
    m_neededProgress = shown.needPro;
    m_step = science_donate::countStep(progress);
    if (amount < 1) return;

    if (HVRCommonUtils::isEnoughResourceByType(type, amount)) {
        for (HVRSafeObject<ControlButton>& button : m_btn)
            if (button) button->setEnabled(false);
        // Comes before the request, so that m_refreshAllowed is already false and no answer,
        // however quick, can redraw the bar in the middle of the count.
        startCounting();
        HVRScienceController::getInstance()->startDonate(m_scienceId, choice);
        HVRCommonUtils::flyHint("Contribution_icon.png", "",
                                text("115808", {std::to_string(progress), std::to_string(contribution)}), 1, 3.0f,
                                choice == 1 ? 100.f : 250.f);
        // A donation that fills the bar closes the dialog at once, such as 950 + 120 of 1000.
        if (m_targetProgress >= m_neededProgress) closeSelf();
        return;
    }
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // Types 0 to 3 can be topped up with items. After closing, only the locals type and dialogs
    // are used, so nothing here depends on this dialog still being there.
    if (type >= 0 && type <= 3) {
        closeSelf();
        if (HVRUseResToolDlg* items = HVRUseResToolDlg::create(type, "", "", 0)) dialogs->addDialogInView(items, true);
    } else if (type == kGold) {
        dialogs->removeAllDialog();
        if (HVRCommonUtils::isRechargeAble())
            if (GoldExchangeView* store = GoldExchangeView::create()) dialogs->addDialogInView(store, true);
    } else {
        HVRCommonUtils::flyHint("", "", text("115163"), 2, 3.0f);
    }
}

// The server prices and clears the cool-down; the cost asked here only spares a refused request.
void HVRAllianceScienceDonateDlg::offerClearing() {
    // Worked out twice, for the price shown and again on confirming, because the time runs on: at
    // 60 s per gold, 600 s left show 10 gold, and two minutes later 8 are enough. It captures no
    // dialog, so the question may outlive this one.
    auto cost = [] {
        return science_donate::clearCost(HVRGlobalData::shared()->playerInfo.allianceInfo.donateCDTime - nowSeconds(),
                                         scienceConfig(4));
    };
    HVRYesNoDlg::showButtonAndGold(
            text("115802"),
            [cost] {
                if (HVRGlobalData::shared()->playerInfo.gold < cost())
                    HVRYesNoDlg::gotoPayTips();
                else
                    HVRScienceController::getInstance()->costCDDonate();
            },
            text("115809"), cost());
}

// Expects onSendDonate to have set the shown and target progress and the step. Two callbacks run
// side by side: one moves the label and bar each frame, the other ends the whole after
// kRefreshDelay.
void HVRAllianceScienceDonateDlg::startCounting() {
    m_refreshAllowed = false;
    schedule(
            [this](float) {
                // The last step is cut to the target: from 100 to 125 by 3 the count reads 103,
                // 106 and so on to 124, then 125 instead of 127.
                m_shownProgress = std::min(m_targetProgress, m_shownProgress + m_step);
                showProgress(m_shownProgress);
                if (m_shownProgress >= m_targetProgress) unschedule(kCountKey);
            },
            kCountKey);
    scheduleOnce(
            [this](float) {
                // At a very low frame rate the count may still be running; it is stopped so that
                // it can't draw over the fresh record.
                if (isScheduled(kCountKey)) unschedule(kCountKey);
                // Must be set before the redraw, which would otherwise return at once.
                m_refreshAllowed = true;
                onRefreshData();
            },
            kRefreshDelay, kCountEndKey);
}

// Returning true claims the touch; without it onTouchEnded would not be called and a tap outside
// could not close the dialog.
bool HVRAllianceScienceDonateDlg::onTouchBegan(Touch* touch, Event*) {
    if (m_shortPanel && m_yesTouchNode && isTouchInside(m_yesTouchNode.get(), touch)) m_yesTouchNode->setScale(1.2f);
    return true;
}

void HVRAllianceScienceDonateDlg::onTouchEnded(Touch* touch, Event*) {
    if (m_yesTouchNode) m_yesTouchNode->setScale(1);
    // A node missing from the layout counts as not touched.
    auto inside = [touch](Node* node) { return node && isTouchInside(node, touch); };
    if (m_shortPanel) {
        if (inside(m_shortTouchNode.get())) return;
    } else {
        if (inside(m_longTouchNode.get())) return;
        // The area of a hidden choice doesn't count, so a tap there closes the dialog like one
        // outside.
        for (int k = 0; k < kChoices; ++k)
            if (m_selNode[k] && m_selNode[k]->isVisible() && inside(m_touchNode[k].get())) return;
    }
    closeSelf();
}

void HVRAllianceScienceDonateDlg::onClickBtn1(Ref*, Control::EventType) { onSendDonate(1); }
void HVRAllianceScienceDonateDlg::onClickBtn2(Ref*, Control::EventType) { onSendDonate(2); }
void HVRAllianceScienceDonateDlg::onClickBtn3(Ref*, Control::EventType) { onSendDonate(3); }

SelectorResolver::MenuItemHandler HVRAllianceScienceDonateDlg::onResolveCCBCCMenuItemSelector(Ref*,
                                                                                             const std::string&) {
    return {};
}

// The names must match those in the layout exactly; a new button there needs its own line here. An
// unknown name gets an empty handler.
SelectorResolver::ControlHandler HVRAllianceScienceDonateDlg::onResolveCCBCCControlSelector(
        Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickBtn1", onClickBtn1);
    HVR_BIND_CONTROL_SELECTOR("onClickBtn2", onClickBtn2);
    HVR_BIND_CONTROL_SELECTOR("onClickBtn3", onClickBtn3);
    return {};
}

bool HVRAllianceScienceDonateDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    // One row per choice. The column order must agree with the indices 0 to 7 in the loop below,
    // or nodes land in the wrong members.
    static const char* const kChoiceMembers[kChoices][8] = {
            {"m_donate1Label", "m_con1Label", "m_pro1Label", "m_get1Label", "m_touch1Node", "m_selNode1", "m_resIcon1",
             "m_btn1"},
            {"m_donate2Label", "m_con2Label", "m_pro2Label", "m_get2Label", "m_touch2Node", "m_selNode2", "m_resIcon2",
             "m_btn2"},
            {"m_donate3Label", "m_con3Label", "m_pro3Label", "m_get3Label", "m_touch3Node", "m_selNode3", "m_resIcon3",
             "m_btn3"}};
    for (int k = 0; k < kChoices; ++k) {
        HVR_BIND_MEMBER(kChoiceMembers[k][0], HVRLabel*, m_donateLabel[k]);
        HVR_BIND_MEMBER(kChoiceMembers[k][1], HVRLabel*, m_conLabel[k]);
        HVR_BIND_MEMBER(kChoiceMembers[k][2], HVRLabel*, m_proLabel[k]);
        HVR_BIND_MEMBER(kChoiceMembers[k][3], HVRLabel*, m_getLabel[k]);
        HVR_BIND_MEMBER(kChoiceMembers[k][4], Node*, m_touchNode[k]);
        HVR_BIND_MEMBER(kChoiceMembers[k][5], Node*, m_selNode[k]);
        HVR_BIND_MEMBER(kChoiceMembers[k][6], Node*, m_resIcon[k]);
        HVR_BIND_MEMBER(kChoiceMembers[k][7], ControlButton*, m_btn[k]);
    }
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_researshLabel", HVRLabel*, m_researshLabel);
    HVR_BIND_MEMBER("m_desLabel", HVRLabel*, m_desLabel);
    HVR_BIND_MEMBER("m_curLabel", HVRLabel*, m_curLabel);
    HVR_BIND_MEMBER("m_nextLabel", HVRLabel*, m_nextLabel);
    HVR_BIND_MEMBER("m_curNumLabel", HVRLabel*, m_curNumLabel);
    HVR_BIND_MEMBER("m_nextNumLabel", HVRLabel*, m_nextNumLabel);
    HVR_BIND_MEMBER("m_starNode", Node*, m_starNode);
    HVR_BIND_MEMBER("m_jianTouSpr", Sprite*, m_jianTouSpr);
    HVR_BIND_MEMBER("m_clipBarNode", Node*, m_clipBarNode);
    HVR_BIND_MEMBER("m_barLabel", HVRLabel*, m_barLabel);
    // These two are bound as sprites because onRefreshData tints them, while the holders in the
    // table are plain nodes that icons are put into.
    HVR_BIND_MEMBER("m_resIcon22", Sprite*, m_resIcon22);
    HVR_BIND_MEMBER("m_resIcon23", Sprite*, m_resIcon23);
    HVR_BIND_MEMBER("m_coolNode", Node*, m_coolNode);
    HVR_BIND_MEMBER("m_coolTimeLabel", HVRLabel*, m_coolTimeLabel);
    HVR_BIND_MEMBER("m_noticeLabel", HVRLabel*, m_noticeLabel);
    HVR_BIND_MEMBER("m_shortNode", Node*, m_shortNode);
    HVR_BIND_MEMBER("m_shortTouchNode", Node*, m_shortTouchNode);
    HVR_BIND_MEMBER("m_longNode", Node*, m_longNode);
    HVR_BIND_MEMBER("m_longTouchNode", Node*, m_longTouchNode);
    HVR_BIND_MEMBER("m_mainNode", Node*, m_mainNode);
    HVR_BIND_MEMBER("m_yesTouchNode", Node*, m_yesTouchNode);
    HVR_BIND_MEMBER("m_bar", Node*, m_bar);
    HVR_BIND_MEMBER("m_resLabel", Node*, m_resLabel);
    HVR_BIND_MEMBER("m_parNode", Node*, m_parNode);
    HVR_BIND_MEMBER("m_resIcon21", Node*, m_resIcon21);
    HVR_BIND_MEMBER("m_barNode", Node*, m_barNode);
    return false;
}
