/*
 * Draws the alliance's contribution of the day against two reward steps and lets the player claim
 * them in order. setData rebuilds the whole section from the shared alliance record: step texts,
 * bar, claimed marks and at most one active button. A claim goes out as a command; a good reply
 * reaches updateData, which stores the new greenState in that record and draws again, while a
 * failure just redraws. greenState is the last claimed step, -1 for none, so the next one is
 * greenState + 1.
 */
#include "view/dialog/alliance/AllianceContriReWardCell.h"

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
#include "command/NetResult.h"
#include "controller/HVRDialogController.h"
#include "controller/PortActController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/alliance/AllianceSignItemCell02.h"
#include "view/dialog/alliance/HVRRwdShowDlg.h"

using namespace engine;
using R = HVRDictReader;
using HVRRecordHelpers::text;

namespace {

HVRAllianceInfo& contriAlliance() { return HVRGlobalData::shared()->playerInfo.allianceInfo; }

// The texts of "allianceContributionList": step 1, step 2, ..., the bar's maximum last.
std::vector<std::string> contriThresholds() {
    // For "100|500|800" the steps are at 100 and 500 and the bar is full at 800.
    return HVRRecordHelpers::split(contriAlliance().allianceContributionList, "|");
}

std::string thresholdAt(const std::vector<std::string>& list, size_t index) {
    // A list shorter than the two steps gives an empty text here instead of a read past the end.
    return index < list.size() ? list[index] : std::string();
}

void showClaimedMark(Node* holder) {
    if (!holder) return;
    // Emptied first, so that repeated redraws do not stack marks on the holder.
    holder->removeAllChildren();
    holder->setVisible(true);
    if (Sprite* mark = HVRLoadSprite::createSprite("green_yes_2.png")) holder->addChild(mark);
}

}  // namespace

AllianceContriReWardCell* AllianceContriReWardCell::create() {
    auto* cell = new (std::nothrow) AllianceContriReWardCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init());
}

bool AllianceContriReWardCell::init() {
    if (!Node::init()) return false;
    // The sheet stays: the sign-in dialog that shows this section releases it.
    HVRLoadSprite::doLoadResourceUnheld(HVRLoadSprite::kCommonFormat, 7);
    // Loading the layout with this cell as owner binds the members, so it has to come before
    // setData. Without a layout init still succeeds, and setData skips the null labels, buttons
    // and holders.
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    setData();
    return true;
}

void AllianceContriReWardCell::onEnter() {
    Node::onEnter();
    // Paired with onExit, so the cell is told of changes just while it is on stage and does not
    // subscribe twice when it enters again.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &AllianceContriReWardCell::updateData,
                                                                   notice::kAllianceAontriReWardCell);
}

void AllianceContriReWardCell::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kAllianceAontriReWardCell);
    Node::onExit();
}

double AllianceContriReWardCell::barFraction(int contribution, int maximum) {
    // setData passes 0 for an empty list, so this test also keeps the division away from zero.
    if (maximum <= 0) return 0;
    const double fraction = static_cast<double>(contribution) / static_cast<double>(maximum);
    // 400 of 800 gives 0.5; 1200 of 800 would give 1.5 and is cut to 1; a negative contribution
    // gives 0.
    return std::min(1.0, std::max(0.0, fraction));
}

void AllianceContriReWardCell::setData() {
    // A redraw ends the claim in progress; this is how both the reply and a failure let the player
    // claim again.
    m_claiming = false;
    const HVRAllianceInfo& alliance = contriAlliance();
    const std::vector<std::string> list = contriThresholds();
    const int contribution = alliance.allianceCurrentContribution;
    if (m_Description) m_Description->setString(text("77000071"));
    for (int step = 0; step < kSteps; ++step)
        if (m_giftCount[step]) m_giftCount[step]->setString(thresholdAt(list, static_cast<size_t>(step)));

    m_fraction = barFraction(contribution, list.empty() ? 0 : HVRRecordHelpers::parseInt(list.back()));
    static const float kInsets[4] = {2, 2, 2, 2};
    AllianceSignItemCell02::showSignBar(m_contriProgress.get(), m_fraction, kInsets, Vec2(20, 3));

    // All buttons go off before one is offered, so a step's "below" and claim buttons are not
    // shown together after a change of state.
    for (HVRSafeObject<ControlButton>& button : m_getGiftBtn)
        if (button) {
            button->setEnabled(false);
            button->setVisible(false);
        }
    std::fill(std::begin(m_claimable), std::end(m_claimable), false);
    for (HVRSafeObject<Node>& mark : m_giftIcon)
        if (mark) mark->removeAllChildren();

    // The step to reach next: its "below" button, or its claim button once reached.
    auto offer = [&](int step) {
        const bool reached = contribution >= HVRRecordHelpers::parseInt(thresholdAt(list, static_cast<size_t>(step)));
        // A step owns two neighbouring buttons: step 1 uses index 2 while unreached and 1 * 2 + 1
        // = 3 once reached. The selector names below follow the same numbering.
        ControlButton* button = m_getGiftBtn[step * 2 + (reached ? 1 : 0)].get();
        // Set before the null check, so the reward show can offer the claim even if the layout has
        // no such button.
        m_claimable[step] = reached;
        if (!button) return;
        button->setEnabled(true);
        button->setVisible(true);
        setButtonTitle(button, text("105036").c_str());
    };
    // -1 offers the first step, 0 marks it and offers the second, 1 marks both and leaves no
    // button; another value leaves marks and buttons off.
    switch (alliance.greenState) {
        case -1: offer(0); break;
        case 0:
            showClaimedMark(m_giftIcon[0].get());
            offer(1);
            break;
        case 1:
            showClaimedMark(m_giftIcon[0].get());
            showClaimedMark(m_giftIcon[1].get());
            break;
        default: break;
    }
}

MRProgressBar* AllianceContriReWardCell::getBar() const {
    return m_contriProgress
                   ? dynamic_cast<MRProgressBar*>(m_contriProgress->getChildByTag(AllianceSignItemCell02::kBarTag))
                   : nullptr;
}

// The button of an unreached step stays enabled so that a tap can bring up this hint.
void AllianceContriReWardCell::onClickBelow(Ref*, Control::EventType) {
    HVRCommonUtils::flyHint("", "", text("77000070"), 0, 3.0f);
}

void AllianceContriReWardCell::onClickClaim(Ref*, Control::EventType) {
    // Both claim buttons share this handler, so the step comes from the record and not from the
    // sender. With greenState 1 it is 2, which the range test refuses.
    const int step = contriAlliance().greenState + 1;
    if (m_claiming || step < 0 || step >= kSteps || !m_claimable[step]) return;
    // Set before sending, so a second tap is refused until setData clears it.
    m_claiming = true;
    if (ControlButton* button = m_getGiftBtn[step * 2 + 1].get()) button->setEnabled(false);
    auto* command = new AllianceContriReceiveRewardCommand(step);
    // Bound through m_alive and not a bare pointer, as the reply can come after the cell is gone.
    // Both callbacks must be set before sendAndRelease, after which the command is not to be
    // touched.
    command->setSuccessCallback(m_alive.callback(&AllianceContriReWardCell::updateData));
    command->setFailCallback(m_alive.callback(&AllianceContriReWardCell::onClaimFailed));
    command->sendAndRelease();
    HVRDevice::fabricTriggeringEvent("UnionWage", "UnionContribution", "step:" + std::to_string(step), "", "");
}

void AllianceContriReWardCell::onClaimFailed(Ref*) { setData(); }

void AllianceContriReWardCell::updateData(Ref* result) {
    Dictionary* params = NetResult::dataDictionary(result);
    if (!params) {
        setData();
        return;
    }
    HVRAllianceInfo& alliance = contriAlliance();
    // Only the three known states are kept; anything else leaves the last one.
    if (R::hasNumber(params, "greenState")) {
        const int state = R::getInt(params, "greenState");
        if (state >= -1 && state <= 1) alliance.greenState = state;
    }
    PortActController::getInstance()->endTimeRwd(params);
    HVRCommonUtils::flyHint("", "", text("5000302"), 0, 3.0f);
    // Runs after greenState is stored, so a reply of 0 marks the first step and offers the second
    // at once.
    setData();
    // Lowered before the notification, so its observers read the new count; it stops at 0.
    alliance.allianceContributionRewardNum = std::max(0, alliance.allianceContributionRewardNum - 1);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kAllianceHelpNumChange);
}

void AllianceContriReWardCell::onClickShowInfor(int step) {
    if (step < 0 || step >= kSteps) return;
    // Steps are split by ";" and a step's rewards by "|": "a|b;c" gives step 0 two rewards and
    // step 1 one. A step beyond the list opens the show empty.
    const std::vector<std::string> steps = HVRRecordHelpers::split(contriAlliance().allianceContributionRewardList, ";");
    Array* rewards = Array::create();
    if (static_cast<size_t>(step) < steps.size())
        for (const std::string& reward : HVRRecordHelpers::split(steps[static_cast<size_t>(step)], "|"))
            rewards->addObject(String::create(reward));
    // The next step to claim, not the tapped one; the two agree whenever the tapped step is
    // claimable.
    const std::string claimStep = std::to_string(contriAlliance().greenState + 1);
    if (auto* show = HVRRwdShowDlg::create(rewards, m_claimable[step] && !m_claiming, claimStep, 1))
        HVRDialogController::getInstance()->addDialog(show, false, true);
}

SelectorResolver::MenuItemHandler AllianceContriReWardCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler AllianceContriReWardCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                         const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickReceiveReward0", onClickBelow);
    HVR_BIND_CONTROL_SELECTOR("onClickReceiveReward1", onClickClaim);
    HVR_BIND_CONTROL_SELECTOR("onClickReceiveReward2", onClickBelow);
    HVR_BIND_CONTROL_SELECTOR("onClickReceiveReward3", onClickClaim);
    HVR_BIND_CONTROL_SELECTOR("onClickShowInfor0", onClickShowInfor0);
    HVR_BIND_CONTROL_SELECTOR("onClickShowInfor1", onClickShowInfor1);
    return {};
}

bool AllianceContriReWardCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_Description", Label*, m_Description);
    HVR_BIND_MEMBER("m_contriProgress", Node*, m_contriProgress);
    HVR_BIND_MEMBER("m_giftCount0", Label*, m_giftCount[0]);
    HVR_BIND_MEMBER("m_giftCount1", Label*, m_giftCount[1]);
    HVR_BIND_MEMBER("m_getGiftBtn0", ControlButton*, m_getGiftBtn[0]);
    HVR_BIND_MEMBER("m_getGiftBtn1", ControlButton*, m_getGiftBtn[1]);
    HVR_BIND_MEMBER("m_getGiftBtn2", ControlButton*, m_getGiftBtn[2]);
    HVR_BIND_MEMBER("m_getGiftBtn3", ControlButton*, m_getGiftBtn[3]);
    HVR_BIND_MEMBER("m_giftIcon0", Node*, m_giftIcon[0]);
    HVR_BIND_MEMBER("m_giftIcon1", Node*, m_giftIcon[1]);
    return false;
}
