/*
 * Shows up to three reward boxes that the alliance unlocks by signing in, and lets one button
 * serve both for claiming the next box and for the leader's reminder. setData is the hub: it
 * rebuilds state and view from the shared player and alliance data, and the click handlers act on
 * what it left in m_reminderMode, m_claimThreshold and m_claimable. A click sends a command whose
 * reply returns to updateData, onReminderSent or a failure handler; apart from onReminderSent
 * these run setData again, which also frees the button. updateData doubles as the observer of a
 * refresh notice while the cell is on stage.
 */
#include "view/dialog/alliance/AllianceSignItemCell02.h"

#include <algorithm>
#include <vector>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/MRProgressBar.h"
#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/AllianceEconomyCommands.h"
#include "command/MailSendCommands.h"
#include "command/NetResult.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNetController.h"
#include "controller/PortActController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/alliance/HVRRwdShowDlg.h"

using namespace engine;
using R = HVRDictReader;
using HVRRecordHelpers::text;

namespace {

// Both accessors return references into the shared model, so a write through them, as updateData
// does, is seen by other readers of HVRGlobalData.
HVRPlayerInfo& signPlayer() { return HVRGlobalData::shared()->playerInfo; }
HVRAllianceInfo& signAlliance() { return signPlayer().allianceInfo; }

// The threshold text of a box (1-based) in "signrewards".
std::string thresholdText(int box) { return R::getString(signAlliance().signrewards.get(), HVRRecordHelpers::configKey(box)); }

// Builds a throwaway label just to measure the localized text at size 20; a label that can't be
// made counts as width 0. setData uses it to widen the reminder button, whose caption differs in
// length from the claim caption.
float textWidth(const std::string& key) {
    Label* measure = Label::createWithSystemFont(text(key), "", 20);
    return measure ? measure->getContentSize().width : 0;
}

// Empties the holder before adding, so repeated setData calls don't stack sprites. A picture that
// can't be created leaves the holder empty.
void setBoxPicture(Node* holder, const char* picture, float side) {
    if (!holder) return;
    holder->removeAllChildren();
    if (Sprite* sprite = HVRLoadSprite::createSprite(picture)) {
        HVRCommonUtils::setSpriteMaxSize(sprite, side, true);
        holder->addChild(sprite);
    }
}

}  // namespace

AllianceSignItemCell02* AllianceSignItemCell02::create() {
    auto* cell = new (std::nothrow) AllianceSignItemCell02();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init());
}

bool AllianceSignItemCell02::init() {
    if (!Node::init()) return false;
    // The layout load fills the bound members through onAssignCCBMemberVariable. A layout that
    // fails to load does not fail init, so the members may stay null and are checked before use.
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    // The layout's button sizes have to be recorded before the first setData, which may widen one
    // button for the reminder and later restores it from these values.
    for (int i = 0; i < kBoxes; ++i)
        if (m_rewardButton[i]) m_rewardSize[i] = m_rewardButton[i]->getPreferredSize();
    setData();
    return true;
}

void AllianceSignItemCell02::onEnter() {
    Node::onEnter();
    // The observer lives only between onEnter and onExit; the two must stay paired, with the same
    // notice name. The notice lands in updateData, the handler that also takes claim replies.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &AllianceSignItemCell02::updateData,
                                                                   notice::kUpdateChargedSignItemCell02);
}

void AllianceSignItemCell02::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kUpdateChargedSignItemCell02);
    Node::onExit();
}

bool AllianceSignItemCell02::remindedToday() {
    const int stamp = UserDefault::getInstance()->getIntegerForKey(kStampKey, 0);
    // A stamp of 0, the default for a missing key, means no reminder was sent yet.
    if (stamp <= 0) return false;
    // Calendar days are compared, not a span of 24 hours: a reminder sent at 23:59 no longer
    // counts two minutes later.
    return HVRCommonUtils::timeStampToYMD(stamp) == HVRCommonUtils::timeStampToYMD(HVRGlobalData::shared()->getTimeStamp());
}

double AllianceSignItemCell02::barFraction(int signcount, int lastThreshold) {
    if (lastThreshold <= 0) return 0;
    // Reaching the threshold is handled apart because the formula below can't reach 1 there. With
    // a threshold of 58, a count of 30 gives 30 / 60 = 0.5 and 57 gives 57 / 60 = 0.95, then 58
    // jumps to 1. The cast to double comes before the + 2, so a huge threshold can't overflow an
    // int.
    if (signcount >= lastThreshold) return 1;
    const double fraction = static_cast<double>(signcount) / (static_cast<double>(lastThreshold) + 2);
    return std::min(1.0, std::max(0.0, fraction));
}

// Can run at any time and starts from cleared state. Example with thresholds 10, 20, 30 and the
// log "10_A1" for alliance A1: box 1 is claimed and box 2 is next. At 25 sign-ins box 2 is
// claimable and box 3 shows its unreward button; at 15 sign-ins nothing is claimable and box 2
// becomes the reminder box.
void AllianceSignItemCell02::setData() {
    std::fill(std::begin(m_claimable), std::end(m_claimable), false);
    m_claimKey.clear();
    m_claimThreshold.clear();
    m_reminderMode = false;
    m_reminderBox = -1;
    // Clearing both in-flight flags here is what lets the failure handlers unlock the button by
    // calling setData alone.
    m_claiming = false;
    m_reminding = false;
    const HVRAllianceInfo& alliance = signAlliance();
    Dictionary* rewards = alliance.signrewards.get();

    int lastClaimed = 0;
    // The log is a comma-separated list of "threshold_allianceUid" entries. Only the first entry
    // tells the last claimed threshold, while an entry of another alliance anywhere in the list
    // ends the scan and blocks claiming. Entries without an underscore part are passed over.
    const std::vector<std::string> entries = HVRRecordHelpers::split(signPlayer().alsignrewardlog, ",");
    for (size_t e = 0; e < entries.size(); ++e) {
        const std::vector<std::string> parts = HVRRecordHelpers::split(entries[e], "_");
        if (e == 0 && parts.size() >= 2) lastClaimed = HVRRecordHelpers::parseInt(parts[0]);
        if (parts.size() >= 2 && parts[1] != alliance.uid) {
            m_sameAlliance = false;
            break;
        }
    }

    // The layout has three boxes; more named by the data are left out.
    m_boxCount = std::min(kBoxes, std::max(0, R::getInt(rewards, "k0")));
    // Turns the claimed threshold back into a 1-based box number. It stays 0 when nothing was
    // claimed or when no box has that threshold, and then box 1 is next.
    int claimed = 0;
    for (int k = 1; k <= m_boxCount; ++k)
        if (lastClaimed > 0 && R::getInt(rewards, HVRRecordHelpers::configKey(k)) == lastClaimed) {
            claimed = k;
            break;
        }
    m_claimed = claimed;
    const int next = claimed + 1;
    // A claim needs three things: the log names no other alliance, a next box exists, and the
    // sign-in count has reached its threshold. From here on a non-empty m_claimThreshold stands
    // for "there is a claim", and it is also the value sent to the server.
    if (m_sameAlliance && next <= m_boxCount && alliance.signcount >= R::getInt(rewards, HVRRecordHelpers::configKey(next))) {
        m_claimKey = HVRRecordHelpers::configKey(next);
        m_claimThreshold = thresholdText(next);
    }

    if (m_Description) m_Description->setString(text(m_sameAlliance ? "77000029" : "77000031"));
    for (int i = 0; i < kBoxes; ++i) {
        const int k = i + 1;
        const bool present = k <= m_boxCount;
        if (m_isRes[i]) {
            m_isRes[i]->removeAllChildren();
            m_isRes[i]->setVisible(present && k <= claimed);
            if (present && k <= claimed) setBoxPicture(m_isRes[i].get(), "green_yes_2.png", 40);
        }
        if (m_giftCount[i]) m_giftCount[i]->setString(present ? thresholdText(k) : "");
        if (present) setBoxPicture(m_giftIcon[i].get(), "icon_signBox.png", 78);
        else if (m_giftIcon[i]) m_giftIcon[i]->removeAllChildren();
        // Only one box number can equal next, so at most one box is claimable. That is why the
        // claim handler needs no box index.
        const bool claimable = present && k == next && !m_claimThreshold.empty();
        m_claimable[i] = claimable;
        if (m_gift[i]) m_gift[i]->setVisible(claimable);
        if (m_rewardButton[i]) {
            // Undoes the width that an earlier reminder may have given this button.
            m_rewardButton[i]->setPreferredSize(m_rewardSize[i]);
            m_rewardButton[i]->setEnabled(claimable);
            m_rewardButton[i]->setVisible(claimable);
            if (claimable) setButtonTitle(m_rewardButton[i].get(), text("133251").c_str());
        }
        if (m_unrewardButton[i]) {
            // Boxes past the claimed ones that can't be claimed yet show this button; claimed
            // boxes show the mark in m_isRes instead.
            m_unrewardButton[i]->setVisible(present && !claimable && k > claimed);
            setButtonTitle(m_unrewardButton[i].get(), text("133251").c_str());
        }
    }

    // Nothing to claim but a box still ahead: that box turns into the reminder box. Once the last
    // box is claimed, next is m_boxCount + 1 and no reminder is offered. This has to follow the
    // loop, because it overrides what the loop set for the same buttons.
    if (m_claimThreshold.empty() && next <= m_boxCount) {
        const int i = next - 1;
        m_reminderMode = true;
        m_reminderBox = next;
        if (m_gift[i]) m_gift[i]->setVisible(true);
        ControlButton* remind = m_rewardButton[i].get();
        // The leader gets the reminder caption on the reward button, in place of the unreward
        // button. The empty check keeps two blank ids from passing as a match.
        if (!signPlayer().uid.empty() && signPlayer().uid == alliance.leaderUid) {
            if (remind) {
                setButtonTitle(remind, text("77000017").c_str());
                remind->setPreferredSize(Size(textWidth("77000017") + 50, m_rewardSize[i].height));
                remind->setVisible(true);
                // The button stays visible but disabled for the rest of the day after a reminder.
                remind->setEnabled(!remindedToday());
            }
            if (m_unrewardButton[i]) m_unrewardButton[i]->setVisible(false);
        } else {
            // Other members are in reminder mode too, but see just the unreward button, so
            // m_reminderMode alone does not mean that a reminder may be sent.
            if (remind) {
                remind->setEnabled(false);
                remind->setVisible(false);
                remind->setPreferredSize(m_rewardSize[i]);
            }
            if (m_unrewardButton[i]) setButtonTitle(m_unrewardButton[i].get(), text("133251").c_str());
        }
    }
    m_fraction = barFraction(alliance.signcount, R::getInt(rewards, "k3"));
    static const float kInsets[4] = {3, 3, 3, 4};
    showSignBar(m_progressNode.get(), m_fraction, kInsets, Vec2(20, 2));
}

MRProgressBar* AllianceSignItemCell02::showSignBar(Node* holder, double fraction, const float insets[4],
                                                   const Vec2& offset) {
    if (!holder) return nullptr;
    // The tag lets later calls find the bar again and only move its fill. Insets and offset are
    // therefore applied on creation alone; passing other values for an existing bar changes
    // nothing.
    auto* bar = dynamic_cast<MRProgressBar*>(holder->getChildByTag(kBarTag));
    if (!bar) {
        Scale9Sprite* fill = HVRLoadSprite::createScale9Sprite("allianceSign_jindutiao1.png");
        Scale9Sprite* back = HVRLoadSprite::createScale9Sprite("allianceSign_bg1.png");
        if (fill) fill->setPreferredSize(Size(534, 26));
        if (back) {
            back->setInsetLeft(insets[0]);
            back->setInsetBottom(insets[1]);
            back->setInsetRight(insets[2]);
            back->setInsetTop(insets[3]);
            back->setPreferredSize(Size(574, 36));
        }
        bar = MRProgressBar::create(fill, back, "allianceSign_jindutiao1.png", Size(562, 32), true);
        if (!bar) return nullptr;
        bar->setBarOff(offset.x, offset.y);
        bar->setScaleY(1);
        holder->addChild(bar, 0, kBarTag);
    }
    // At a fraction of 0 the bar is hidden and keeps its former fill, which is replaced before it
    // is seen again.
    bar->setVisible(fraction > 0);
    if (fraction > 0) bar->changeProgressBar(static_cast<float>(fraction));
    return bar;
}

// Looks the bar up without creating it, so the result is null until showSignBar has run for this
// holder.
MRProgressBar* AllianceSignItemCell02::getBar() const {
    return m_progressNode ? dynamic_cast<MRProgressBar*>(m_progressNode->getChildByTag(kBarTag)) : nullptr;
}

// Handles the reward button of all three boxes. m_reminderMode picks the job, and the box comes
// from the state setData left, not from the sender.
void AllianceSignItemCell02::onClickReceiveReward(Ref*, Control::EventType) {
    if (m_reminderMode) {
        if (m_reminding || m_reminderBox < 1) return;
        const HVRAllianceInfo& alliance = signAlliance();
        // The leader is checked again at the click, since the shared data may have changed after
        // the last setData.
        if (signPlayer().uid.empty() || signPlayer().uid != alliance.leaderUid) return;
        // Flag and disabled button together keep a second tap from sending the mail twice while
        // the reply is pending. m_reminderBox is 1-based, hence the - 1 for the array.
        m_reminding = true;
        if (ControlButton* remind = m_rewardButton[m_reminderBox - 1].get()) remind->setEnabled(false);
        auto* command = new MailUnSignSendCommand(text("77000015"), text("77000018"), text("77000016"), alliance.uid, "",
                                                  31, true);
        command->setSuccessCallback(m_alive.callback(&AllianceSignItemCell02::onReminderSent));
        command->setFailCallback(m_alive.callback(&AllianceSignItemCell02::onReminderFailed));
        command->sendAndRelease();
        return;
    }
    // Leaves when there is nothing to claim or a claim is already under way.
    if (m_claimThreshold.empty() || m_claiming) return;
    m_claiming = true;
    for (int i = 0; i < kBoxes; ++i)
        if (m_claimable[i] && m_rewardButton[i]) m_rewardButton[i]->setEnabled(false);
    auto* command = new AllianceSignReceiveRewardCommand(m_claimThreshold);
    command->setSuccessCallback(m_alive.callback(&AllianceSignItemCell02::updateData));
    command->setFailCallback(m_alive.callback(&AllianceSignItemCell02::onClaimFailed));
    command->sendAndRelease();
    HVRDevice::fabricTriggeringEvent("UnionWage", "SignIn", "step:" + m_claimThreshold, "", "");
}

void AllianceSignItemCell02::onReminderSent(Ref*) {
    m_reminding = false;
    // Stores the game clock's time, the value remindedToday compares with, so a later setData
    // keeps the button disabled today.
    UserDefault::getInstance()->setIntegerForKey(kStampKey, HVRGlobalData::shared()->getTimeStamp());
    // The box may have gone back to -1 if setData ran while the reply was pending.
    if (m_reminderBox >= 1)
        if (ControlButton* remind = m_rewardButton[m_reminderBox - 1].get()) remind->setEnabled(false);
}

// No stamp was written, so setData gives the leader an enabled button again unless an earlier
// stamp is from today.
void AllianceSignItemCell02::onReminderFailed(Ref*) { setData(); }

void AllianceSignItemCell02::onClaimFailed(Ref*) { setData(); }

void AllianceSignItemCell02::updateData(Ref* result) {
    Dictionary* params = NetResult::dataDictionary(result);
    if (!params) {
        // A result without a data dictionary is only a cue to redraw; the log and the wage count
        // stay as they are.
        setData();
        return;
    }
    HVRPlayerInfo& player = signPlayer();
    // The new log must be stored before setData below, which reads it to advance to the next box.
    // A reply without the key keeps the old log.
    if (R::has(params, "alsignrewardlog")) player.alsignrewardlog = R::getString(params, "alsignrewardlog");
    PortActController::getInstance()->endTimeRwd(params);
    setData();
    HVRAllianceInfo& alliance = player.allianceInfo;
    // One claim fewer is waiting; the count stops at 0. It is lowered before the notice goes out,
    // so observers read the new value.
    alliance.allianceWageNum = std::max(0, alliance.allianceWageNum - 1);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kAllianceHelpNumChange);
}

// Sends nothing and just tells why the box can't be claimed: the text for another alliance's log
// is the same one setData puts in the description.
void AllianceSignItemCell02::onClickReward(Ref*, Control::EventType) {
    HVRCommonUtils::flyHint("", "", text(m_sameAlliance ? "77000030" : "77000031"), 0, 3.0f);
}

void AllianceSignItemCell02::onClickShowInfor(int box) {
    // box is 0-based here. m_boxCount is at most kBoxes, so this check also covers the index into
    // m_claimable.
    if (box < 0 || box >= m_boxCount) return;
    const std::string threshold = thresholdText(box + 1);
    Array* rewards = Array::create();
    // The rewards are stored under "r" plus the threshold, not the box number: threshold 20 is
    // read from "r20", a list separated by "|". An empty list shows the dialog with no rewards.
    const std::string list = R::getString(signAlliance().signrewards.get(), "r" + threshold);
    if (!list.empty())
        for (const std::string& reward : HVRRecordHelpers::split(list, "|")) rewards->addObject(String::create(reward));
    if (auto* show = HVRRwdShowDlg::create(rewards, m_claimable[box], m_claimThreshold, 0))
        HVRDialogController::getInstance()->addDialog(show, false, true);
}

SelectorResolver::MenuItemHandler AllianceSignItemCell02::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler AllianceSignItemCell02::onResolveCCBCCControlSelector(Ref* target,
                                                                                       const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // The three claim names share one handler, while the info names each need their own to carry
    // the box index.
    HVR_BIND_CONTROL_SELECTOR("onClickReceiveReward0", onClickReceiveReward);
    HVR_BIND_CONTROL_SELECTOR("onClickReceiveReward1", onClickReceiveReward);
    HVR_BIND_CONTROL_SELECTOR("onClickReceiveReward2", onClickReceiveReward);
    HVR_BIND_CONTROL_SELECTOR("onClickReward0", onClickReward);
    HVR_BIND_CONTROL_SELECTOR("onClickReward1", onClickReward);
    HVR_BIND_CONTROL_SELECTOR("onClickReward2", onClickReward);
    HVR_BIND_CONTROL_SELECTOR("onClickShowInfor0", onClickShowInfor0);
    HVR_BIND_CONTROL_SELECTOR("onClickShowInfor1", onClickShowInfor1);
    HVR_BIND_CONTROL_SELECTOR("onClickShowInfor2", onClickShowInfor2);
    return {};
}

bool AllianceSignItemCell02::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_Description", Label*, m_Description);
    HVR_BIND_MEMBER("m_progressNode", Node*, m_progressNode);
    // One row per box; the column order must match the indices used in the loop below.
    static const char* const kRows[][7] = {
            {"m_giftCount0", "m_rewardButton0", "m_unrewardButton0", "m_giftIconBtn0", "m_giftIcon0", "m_gift0", "m_isRes0"},
            {"m_giftCount1", "m_rewardButton1", "m_unrewardButton1", "m_giftIconBtn1", "m_giftIcon1", "m_gift1", "m_isRes1"},
            {"m_giftCount2", "m_rewardButton2", "m_unrewardButton2", "m_giftIconBtn2", "m_giftIcon2", "m_gift2", "m_isRes2"}};
    for (int i = 0; i < kBoxes; ++i) {
        HVR_BIND_MEMBER(kRows[i][0], Label*, m_giftCount[i]);
        HVR_BIND_MEMBER(kRows[i][1], ControlButton*, m_rewardButton[i]);
        HVR_BIND_MEMBER(kRows[i][2], ControlButton*, m_unrewardButton[i]);
        HVR_BIND_MEMBER(kRows[i][3], ControlButton*, m_giftIconBtn[i]);
        HVR_BIND_MEMBER(kRows[i][4], Node*, m_giftIcon[i]);
        HVR_BIND_MEMBER(kRows[i][5], Node*, m_gift[i]);
        HVR_BIND_MEMBER(kRows[i][6], Node*, m_isRes[i]);
    }
    return false;
}
