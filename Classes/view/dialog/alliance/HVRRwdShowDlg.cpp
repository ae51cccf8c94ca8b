/*
 * Shows up to three reward items in a layout of four slots and lets the player claim them. create
 * stores the rewards and the claim data, and init fills the slots and the button from them. A
 * press on the button sends one of two commands, chosen by m_kind; success posts the notification
 * that belongs to that kind, failure opens the button again. m_canClaim and m_claimSent together
 * decide whether a press may send. A touch that ends outside the inner node closes the dialog.
 */
#include "view/dialog/alliance/HVRRwdShowDlg.h"

#include <vector>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/AllianceEconomyCommands.h"
#include "command/NetResult.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNetController.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

constexpr int kRwdShowSheets[] = {502, 506};

// The slots shown for one, two and three items, in the items' order.
const std::vector<int>& slotsFor(size_t items) {
    // Both lists are static because a reference is returned. No items, or more than three, give
    // the empty one, on which fillSlots stops.
    static const std::vector<int> kNone;
    // Each inner list is as long as its number of items, so fillSlots can use one index for both.
    // A single item stands alone in slot 2; three items take slots 0, 1 and 3.
    static const std::vector<std::vector<int>> kLayouts = {{2}, {0, 1}, {0, 1, 3}};
    return items >= 1 && items <= kLayouts.size() ? kLayouts[items - 1] : kNone;
}

}  // namespace

HVRRwdShowDlg* HVRRwdShowDlg::create(Array* rewards, bool canClaim, const std::string& step, int kind) {
    auto* dialog = new (std::nothrow) HVRRwdShowDlg();
    if (!dialog) return nullptr;
    // The fields are set before init, which reads the rewards and the claim flag.
    dialog->m_rewards = rewards;
    dialog->m_canClaim = canClaim;
    dialog->m_step = step;
    dialog->m_kind = kind;
    return autoreleasedOrNull(dialog, dialog->init());
}

bool HVRRwdShowDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    // The sheets stay loaded for the screens that share them: read when missing, never held.
    for (int sheet : kRwdShowSheets) HVRLoadSprite::doLoadResourceUnheld(HVRLoadSprite::kCommonFormat, sheet);
    CCBLoadFile(kLayout, this, this);
    setContentSize(Director::getInstance()->getWinSize());
    if (m_titleTTF) m_titleTTF->setString(text("103702"));
    fillSlots();
    if (m_btnOk) {
        setButtonTitle(m_btnOk.get(), text(m_canClaim ? "133251" : "133268").c_str());
        // The button opens only for a claimable reward; its title differs between the two cases as
        // well.
        m_btnOk->setEnabled(m_canClaim);
    }
    return true;
}

void HVRRwdShowDlg::fillSlots() {
    // Items of fewer than three parts are left out; the rest are laid out by their number.
    std::vector<std::vector<std::string>> items;
    if (m_rewards)
        for (Ref* element : *m_rewards) {
            auto* reward = dynamic_cast<String*>(element);
            if (!reward) continue;
            std::vector<std::string> parts = HVRRecordHelpers::split(reward->getString(), ",");
            if (parts.size() >= 3) items.push_back(std::move(parts));
        }
    const std::vector<int>& slots = slotsFor(items.size());
    if (slots.empty()) return;
    // All slots are hidden first, so that only those given an item below are seen.
    for (int s = 0; s < kSlots; ++s)
        if (m_giftNode[s]) m_giftNode[s]->setVisible(false);
    for (size_t i = 0; i < slots.size(); ++i) {
        const int s = slots[i];
        // The second part is the item id and the third the amount: "7,200301,5" shows the item
        // 200301 with "x5". The first part is not used.
        const std::string& itemId = items[i][1];
        m_slotItems[s] = itemId;
        if (m_giftNode[s]) m_giftNode[s]->setVisible(true);
        if (m_picNode[s]) {
            // Takes out what the slot held before, so that icons do not pile up.
            m_picNode[s]->removeAllChildren();
            if (Sprite* icon = HVRLoadSprite::createSprite(HVRCommonUtils::getIcon(itemId))) {
                HVRCommonUtils::setSpriteMaxSize(icon, kPicSize, true);
                m_picNode[s]->addChild(icon);
            }
        }
        if (m_nameLabel[s]) m_nameLabel[s]->setString(HVRCommonUtils::getNameById(itemId, 0));
        if (m_desLabel[s]) m_desLabel[s]->setString("x" + items[i][2]);
    }
}

void HVRRwdShowDlg::onEnter() {
    HVRBaseDialog::onEnter();
    // Touches are on only while the dialog is on stage; onExit turns them off again.
    setTouchEnabled(true);
}

void HVRRwdShowDlg::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

void HVRRwdShowDlg::cleanup() {
    HVRNetController::shared()->cancelForTarget(this);
    HVRBaseDialog::cleanup();
}

// Claiming the touch is what brings its end to onTouchEnded.
bool HVRRwdShowDlg::onTouchBegan(Touch*, Event*) { return true; }

void HVRRwdShowDlg::onTouchEnded(Touch* touch, Event*) {
    // Where the touch ends decides, not where it began. Without an m_touchNode every touch closes
    // the dialog.
    if (m_touchNode && isTouchInside(m_touchNode.get(), touch)) return;
    HVRDialogController::getInstance()->removeDialog(this, true);
}

void HVRRwdShowDlg::onClickOkBtn(Ref*, Control::EventType) {
    // One claim at a time, and only what can be claimed.
    if (!m_canClaim || m_claimSent) return;
    // A claim of kind 0 needs a step to name; without one nothing is sent and the button is
    // closed.
    if (m_kind == 0 && m_step.empty()) {
        if (m_btnOk) m_btnOk->setEnabled(false);
        return;
    }
    // Blocks further presses until onClaimFailed lowers it. After a success it stays up.
    m_claimSent = true;
    CommandBase* command = nullptr;
    // The contribution command takes the step as a number, the sign-in command as the text itself:
    // "3" goes out as 3 or as "3".
    if (m_kind != 0) command = new AllianceContriReceiveRewardCommand(HVRRecordHelpers::parseInt(m_step));
    else command = new AllianceSignReceiveRewardCommand(m_step);
    command->setSuccessCallback(m_alive.callback(&HVRRwdShowDlg::updateData));
    command->setFailCallback(m_alive.callback(&HVRRwdShowDlg::onClaimFailed));
    command->sendAndRelease();
    // Reported when the claim is sent, not when it succeeds, so a retry after a failure reports
    // again.
    HVRDevice::fabricTriggeringEvent("UnionWage", m_kind != 0 ? "UnionContribution" : "SignIn", "step:" + m_step, "",
                                     "");
    if (m_btnOk) m_btnOk->setEnabled(false);
}

void HVRRwdShowDlg::updateData(Ref* result) {
    // Set before the notification, whose observers then find the claim closed. The dialog stays
    // open, its button already disabled by the press.
    m_canClaim = false;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(
            m_kind == 0 ? notice::kUpdateChargedSignItemCell02 : notice::kAllianceAontriReWardCell, result);
}

// A failed claim may be tried again.
void HVRRwdShowDlg::onClaimFailed(Ref*) {
    m_claimSent = false;
    // m_canClaim is still true here, as only updateData lowers it, so the button opens again.
    if (m_btnOk) m_btnOk->setEnabled(m_canClaim);
}

SelectorResolver::MenuItemHandler HVRRwdShowDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRRwdShowDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                              const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickOkBtn", onClickOkBtn);
    return {};
}

bool HVRRwdShowDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_titleTTF", HVRLabel*, m_titleTTF);
    HVR_BIND_MEMBER("m_btnOk", ControlButton*, m_btnOk);
    // One row per slot, and the row number is the slot number that slotsFor hands out. The columns
    // are the slot node, picture, name and amount, in the order the loop below binds them.
    static const char* const kSlotMembers[kSlots][4] = {
            {"m_giftNode0", "m_picNode0", "m_nameLabel0", "m_desLabel0"},
            {"m_giftNode1", "m_picNode1", "m_nameLabel1", "m_desLabel1"},
            {"m_giftNode2", "m_picNode2", "m_nameLabel2", "m_desLabel2"},
            {"m_giftNode3", "m_picNode3", "m_nameLabel3", "m_desLabel3"}};
    for (int s = 0; s < kSlots; ++s) {
        HVR_BIND_MEMBER(kSlotMembers[s][0], Node*, m_giftNode[s]);
        HVR_BIND_MEMBER(kSlotMembers[s][1], Node*, m_picNode[s]);
        HVR_BIND_MEMBER(kSlotMembers[s][2], HVRLabel*, m_nameLabel[s]);
        HVR_BIND_MEMBER(kSlotMembers[s][3], HVRLabel*, m_desLabel[s]);
    }
    return false;
}
