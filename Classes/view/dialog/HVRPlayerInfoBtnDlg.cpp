/*
 * Offers a column of actions on one player: mail, profile, block or unblock and, for alliance
 * members of lower rank, removal. create only loads the layout; InitCommonBtns or InitBtns must
 * follow to set the player and build the buttons. The handlers work on the stored uid, name and
 * member, and blocking and removal first ask a question that keeps the dialog alive. m_nextY is
 * the shared cursor that places the buttons and from which the column is centred.
 */
#include "view/dialog/HVRPlayerInfoBtnDlg.h"

#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "command/PlayerCityCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRMailController.h"
#include "model/HVRAllianceDonateInfo.h"
#include "model/HVRChatShieldInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRRoleInfoDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/alliance/HVRAllianceManagerFunView.h"
#include "view/dialog/tip/HVRTipsDlg.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

constexpr float kNameFontSize = 26;
const Size kButtonSize(400, 62);

// A reference to the shared record, not a copy, so later reads see its current values.
HVRPlayerInfo& self() { return HVRGlobalData::shared()->playerInfo; }

void showTip(const char* key) {
    if (HVRTipsDlg* tip = HVRTipsDlg::create(text(key), TextHAlignment::CENTER))
        HVRDialogController::getInstance()->addDialog(tip, false, true);
}

}  // namespace

HVRPlayerInfoBtnDlg* HVRPlayerInfoBtnDlg::create(const std::string& referenceName) {
    auto* dialog = new (std::nothrow) HVRPlayerInfoBtnDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initWith(referenceName));
}

// Loading the layout binds the label, background and button node that the later steps use. A
// failed load ends the creation.
bool HVRPlayerInfoBtnDlg::initWith(const std::string& referenceName) {
    if (!HVRBaseDialog::init()) return false;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Director::getInstance()->getWinSize());
    m_referenceName = referenceName;
    return true;
}

// Places the button at m_nextY but does not move the cursor; the caller lowers it between two
// buttons. Without the background picture a plain button is made instead.
ControlButton* HVRPlayerInfoBtnDlg::addButton(const std::string& title,
                                              void (HVRPlayerInfoBtnDlg::*handler)(Ref*, Control::EventType)) {
    Scale9Sprite* background = Scale9Sprite::createWithSpriteFrameName("btn_blue_01.png");
    ControlButton* button = background ? ControlButton::create(background) : ControlButton::create();
    if (!button) return nullptr;
    button->setPreferredSize(kButtonSize);
    setButtonTitle(button, title.c_str());
    button->setAnchorPoint(Vec2(0.5f, 0.5f));
    button->setPosition(Vec2(0, m_nextY));
    // The lambda turns the member function pointer into a call on this dialog, so one method can
    // wire up different handlers.
    button->addTargetWithActionForControlEvents(
            this, [this, handler](Ref* sender, Control::EventType event) { (this->*handler)(sender, event); },
            Control::EventType::TOUCH_UP_INSIDE);
    if (m_totalNode) m_totalNode->addChild(button);
    return button;
}

void HVRPlayerInfoBtnDlg::centreColumn() {
    // The lower the cursor, the longer the column. At m_nextY = -170 the column is 200 and the
    // node goes to 200 + 100 - 60 = 240; 100 more in length raises it by 50.
    const int column = static_cast<int>(std::trunc(30 - m_nextY));
    if (m_totalNode) m_totalNode->setPositionY(static_cast<float>(column + (400 - column) / 2 - 60));
}

// Can be called again for another player: old buttons, their pointers and the cursor are all reset
// before the new column is built. On return m_nextY is still at the block button, so whoever adds
// another one must lower it first.
void HVRPlayerInfoBtnDlg::InitCommonBtns(const std::string& name, const std::string& uid, bool withMail) {
    m_uid = uid;
    m_name = name;
    if (m_nameLabel) {
        // Another player's name is plain label text.
        m_nameLabel->setString(name);
        m_nameLabel->setColor(Color3B::WHITE);
        m_nameLabel->setFontSize(kNameFontSize);
    }
    if (m_totalNode) m_totalNode->removeAllChildren();
    m_mailBtn = m_viewBtn = m_blockBtn = m_manageBtn = nullptr;
    m_nextY = kFirstY;
    if (withMail) {
        m_mailBtn = addButton(text("105308"), &HVRPlayerInfoBtnDlg::onMailBtnClick);
        m_nextY -= kButtonStep;
    }
    m_viewBtn = addButton(text("105309"), &HVRPlayerInfoBtnDlg::onViewBtnClick);
    m_nextY -= kButtonStep;
    // An empty uid is not looked up and gets the title for blocking. The title is fixed here,
    // while the click handler asks for the state again.
    const bool blocked = !uid.empty() && HVRGlobalData::shared()->chatShield.isShield(uid);
    m_blockBtn = addButton(text(blocked ? "105315" : "105312"), &HVRPlayerInfoBtnDlg::onBlockBtnClick);
    centreColumn();
}

// A null member changes nothing. The common buttons go first because they reset the cursor that
// the manage button continues from.
void HVRPlayerInfoBtnDlg::InitBtns(HVRAllianceDonateInfo* member) {
    if (!member) return;
    m_member = member;
    InitCommonBtns(member->playerName, member->uid, true);
    const HVRPlayerInfo& own = self();
    const int ownRank = own.isInAlliance() ? own.allianceInfo.rank : 0;
    // Both conditions must hold: the player's own rank is above kManageRank and the member's rank
    // is below the player's own. Two members of rank 4 therefore get no button for each other.
    if (ownRank > kManageRank && member->rank < ownRank) {
        m_nextY -= kButtonStep;
        m_manageBtn = addButton(text("115111"), &HVRPlayerInfoBtnDlg::onKickOutBtnClick);
    }
    // Repeated because the manage button may have made the column longer since InitCommonBtns
    // centred it.
    centreColumn();
}

void HVRPlayerInfoBtnDlg::onMailBtnClick(Ref*, Control::EventType) {
    if (otherReference()) {
        showTip("105717");
        return;
    }
    // Copied before closeSelf, which may release the dialog and its strings with it.
    const std::string name = m_name;
    const std::string uid = m_uid;
    closeSelf();
    HVRMailController::getInstance()->openMailDialogViewFirst(name, uid, "", 0);
}

void HVRPlayerInfoBtnDlg::onViewBtnClick(Ref*, Control::EventType) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    if (m_uid.empty()) {
        dialogs->removeAllDialog();
        return;
    }
    // Tested before the reference check, so the player's own profile opens whatever the reference
    // is. After removeAllDialog the code reads no member of this dialog.
    if (m_uid == self().uid) {
        dialogs->removeAllDialog();
        if (HVRRoleInfoDlg* profile = HVRRoleInfoDlg::create(&self(), 1)) dialogs->addDialogInView(profile, true);
        return;
    }
    if (otherReference()) {
        showTip("105716");
        return;
    }
    const std::string uid = m_uid;
    closeSelf();
    HVRRoleInfoDlg::createInfoByUid(uid);
}

void HVRPlayerInfoBtnDlg::onBlockBtnClick(Ref*, Control::EventType) {
    if (m_uid.empty()) {
        closeSelf();
        return;
    }
    HVRChatShieldInfo& blocked = HVRGlobalData::shared()->chatShield;
    // Unblocking needs no question and is sent with the id of the block entry, not the player's
    // uid. Blocking asks first.
    if (blocked.isShield(m_uid)) {
        (new ChatUnLockCommand(blocked.getUuid(m_uid)))->sendAndRelease();
        closeSelf();
        return;
    }
    // Held by the question's callback, so onYesBlock runs on a live dialog.
    HVRSafeObject<HVRPlayerInfoBtnDlg> keep = this;
    HVRYesNoDlg::show(text("105313", {m_name}), [keep] { keep->onYesBlock(); }, 0, false, [] {});
}

void HVRPlayerInfoBtnDlg::onYesBlock() {
    if (!m_uid.empty()) (new ChatLockCommand(m_uid))->sendAndRelease();
    closeSelf();
}

void HVRPlayerInfoBtnDlg::onKickOutBtnClick(Ref*, Control::EventType) {
    if (!m_member) return;
    HVRSafeObject<HVRPlayerInfoBtnDlg> keep = this;
    HVRYesNoDlg::showVariableTitle(text("115041", {m_member->playerName}), [keep] { keep->kickOutFun(); },
                                   text(HVRYesNoDlg::kConfirmKey));
}

// Runs after the confirmation and closes the dialog without waiting for the server's answer.
void HVRPlayerInfoBtnDlg::kickOutFun() {
    // Announced and posted only once "al.kick" succeeds.
    if (m_member) HVRAllianceManagerFunView::kickMember(m_member->playerName, m_member->uid, 2);
    closeSelf();
}

// Touches are taken after the base class has entered and given up before it leaves.
void HVRPlayerInfoBtnDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVRPlayerInfoBtnDlg::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// Claims a touch that begins outside the background. One that begins inside is refused, so
// onTouchEnded does not follow and the dialog stays open.
bool HVRPlayerInfoBtnDlg::onTouchBegan(Touch* touch, Event*) { return !isTouchInside(m_bg.get(), touch); }

// Closes wherever the finger is lifted, as the start of the touch has already decided.
void HVRPlayerInfoBtnDlg::onTouchEnded(Touch*, Event*) { closeSelf(); }

SelectorResolver::MenuItemHandler HVRPlayerInfoBtnDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

// The layout's controls get no handlers, since the buttons are made and wired in addButton.
SelectorResolver::ControlHandler HVRPlayerInfoBtnDlg::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool HVRPlayerInfoBtnDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    HVR_BIND_MEMBER("m_titleBg", Node*, m_titleBg);
    HVR_BIND_MEMBER("m_totalNode", Node*, m_totalNode);
    return false;
}
