/*
 * Shows an alliance mail with two answer buttons: an application to the player's alliance when the
 * mail's type is 25, otherwise an invitation to the player. The record's deal field decides
 * whether it can still be answered; it is tested before each answer and set by the callbacks, or
 * at once when an invitation is refused. Most answers close the reader without waiting for the
 * server, so the callbacks hold the record themselves and reach the cell only through m_alive.
 * Touches on the flag or the applicant open a page about the alliance or the player.
 */
#include "view/dialog/mail/MailAllianceInviteCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "command/AllianceMembershipCommands.h"
#include "command/NetResult.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRMailController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailInfo.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRRoleInfoDlg.h"
#include "view/dialog/alliance/HVRAllianceInfoDlg.h"
#include "view/dialog/alliance/HVRCheckAllianceInfoDlg.h"
#include "view/dialog/alliance/HVRJoinAllianceDlg.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// A reference to the shared player, so each call sees the membership as it is now.
HVRPlayerInfo& invitePlayer() { return HVRGlobalData::shared()->playerInfo; }

void setLabel(HVRLabel* label, const std::string& value) {
    if (label) label->setString(value);
}

}  // namespace

// Fills an invitation's card and returns the new flag sprite, which the cell keeps for its touch
// test. Labels may be null; the result is null without a flag node or when no picture could be
// made.
Sprite* fillMailAllianceCard(const HVRMailInfo& mail, HVRLabel* members, HVRLabel* name, HVRLabel* leader,
                             HVRLabel* power, HVRLabel* description, HVRLabel* language, Node* flagNode) {
    const HVRMailInviteFields& invite = mail.invite();
    // Current and maximum members, for example "12/50".
    setLabel(members, std::to_string(invite.curMember) + "/" + std::to_string(invite.maxMember));
    setLabel(name, invite.allianceName);
    setLabel(leader, invite.leaderName);
    setLabel(power, std::to_string(invite.fightpower));
    setLabel(description, mail.contentText);
    // The language field is itself a text key; only an empty one falls back to the fixed text.
    setLabel(language, invite.allianceLang.empty() ? text("115600") : text(invite.allianceLang));
    if (!flagNode) return nullptr;
    // Clears the former flag, so filling the card again does not stack pictures.
    flagNode->removeAllChildren();
    Sprite* flag = HVRLoadSprite::createSprite(invite.iconAlliance.empty() ? "Angel_1.png" : invite.iconAlliance + ".png");
    if (flag) flagNode->addChild(flag);
    return flag;
}

MailAllianceInviteCell* MailAllianceInviteCell::create(HVRMailInfo* mail) {
    auto* cell = new (std::nothrow) MailAllianceInviteCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(mail));
}

// Gives back the two resource groups only if initCell took them, so that loads and releases stay
// paired.
MailAllianceInviteCell::~MailAllianceInviteCell() {
    if (m_sheets) {
        HVRLoadSprite::doResourceByCommonIndex(7, false);
        HVRLoadSprite::doResourceByCommonIndex(307, false);
    }
}

bool MailAllianceInviteCell::initCell(HVRMailInfo* mail) {
    if (!mail || !CCIFTouchNode::init()) return false;
    m_mail = mail;
    if (mail->type == 25) {
        HVRLoadSprite::doResourceByCommonIndex(7, true);
        HVRLoadSprite::doResourceByCommonIndex(307, true);
        // Set right after loading and before the layout, which may fail: the destructor then still
        // releases both groups.
        m_sheets = true;
    }
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // Only now are the members bound; earlier, setData would find null labels and buttons.
    setData();
    return true;
}

// Chooses between the layout's two faces and hides both buttons once the mail has been answered.
// It works from the record alone, so it can be run again.
void MailAllianceInviteCell::setData() {
    const HVRMailInfo& mail = *m_mail;
    const HVRPlayerInfo& player = invitePlayer();
    bool hidden = mail.deal != 0;
    if (mail.type == 25) {
        if (m_inviteNode) m_inviteNode->setVisible(false);
        if (m_applyNode) m_applyNode->setVisible(true);
        // The shared part of the layout sits at a different height for each face: 600 for an
        // application, 300 for an invitation.
        if (m_moveNode) m_moveNode->setPositionY(600);
        setLabel(m_powerValue.get(), std::to_string(mail.invite().applicantPower));
        setLabel(m_allianceDesText.get(), mail.contentText);
        HVRCommonUtils::setButtonTitle(m_refuseAllianceBtn.get(), text("115045"));
        HVRCommonUtils::setButtonTitle(m_joinAllianceBtn.get(), text("115044"));
        // Shown only; the server decides who may answer.
        hidden = hidden || !player.isInAlliance() || player.allianceInfo.rank < kManageRank;
    } else {
        if (m_inviteNode) m_inviteNode->setVisible(true);
        if (m_applyNode) m_applyNode->setVisible(false);
        if (m_moveNode) m_moveNode->setPositionY(300);
        // m_flag is set only on this branch, so an application has no flag to tap.
        m_flag = fillMailAllianceCard(mail, m_allianceNumText.get(), m_alliancenameText.get(),
                                      m_allianceLeaderText.get(), m_powerText.get(), m_allianceDesText.get(),
                                      m_langText.get(), m_flagNode.get());
        HVRCommonUtils::setButtonTitle(m_refuseAllianceBtn.get(), text("103742"));
        HVRCommonUtils::setButtonTitle(m_joinAllianceBtn.get(), text("103741"));
    }
    if (m_refuseAllianceBtn) m_refuseAllianceBtn->setVisible(!hidden);
    if (m_joinAllianceBtn) m_joinAllianceBtn->setVisible(!hidden);
}

void MailAllianceInviteCell::onEnter() {
    CCIFTouchNode::onEnter();
    setTouchEnabled(true);
}

void MailAllianceInviteCell::onExit() {
    setTouchEnabled(false);
    CCIFTouchNode::onExit();
}

// Gives the node under the touch that currently reacts, or null. The flag reacts only for type 17
// while the player has no alliance; the applicant's area only for type 25 with a known applicant
// id.
Node* MailAllianceInviteCell::touchTarget(Touch* touch) const {
    if (m_mail->type == 17 && !invitePlayer().isInAlliance() && m_flag && isTouchInside(m_flag.get(), touch))
        return m_flag.get();
    if (m_mail->type == 25 && !m_mail->invite().applicantId.empty() && m_clickNode1 && isTouchInside(m_clickNode1.get(), touch))
        return m_clickNode1.get();
    return nullptr;
}

bool MailAllianceInviteCell::onTouchBegan(Touch* touch, Event*) {
    m_touched = touchTarget(touch);
    // False when nothing reacts there, so the cell does not claim the touch.
    return m_touched != nullptr;
}

void MailAllianceInviteCell::onTouchEnded(Touch* touch, Event*) {
    Node* began = m_touched.get();
    // Cleared before anything else, so no return below leaves an old target behind.
    m_touched = nullptr;
    // Testing again at the end drops a finger that slid off, and also a flag tap if the player
    // joined an alliance in the meantime.
    if (!began || touchTarget(touch) != began) return;
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    if (began == m_clickNode1.get()) {
        HVRRoleInfoDlg::createInfoByUid(m_mail->invite().applicantId);
        return;
    }
    const auto& known = HVRAllianceManager::getInstance()->allianceList;
    const auto found = known.find(m_mail->invite().allianceId);
    HVRBaseDialog* page = nullptr;
    // An alliance already in the list opens its own page; an entry holding a null pointer counts
    // as unknown and leads to the join dialog.
    if (found != known.end() && found->second)
        page = HVRCheckAllianceInfoDlg::create(*found->second);
    else
        page = HVRJoinAllianceDlg::create(11);
    if (page) dialogs->addDialogInView(page, true);
}

void MailAllianceInviteCell::setButtonsEnabled(bool enabled) {
    if (m_joinAllianceBtn) m_joinAllianceBtn->setEnabled(enabled);
    if (m_refuseAllianceBtn) m_refuseAllianceBtn->setEnabled(enabled);
}

// Sends an answer whose reader closes straight away. The record is held on its own and gets its
// mark even if the cell is gone, while the buttons are enabled again only if the cell still lives.
void MailAllianceInviteCell::sendAnswer(CommandBase* command, bool markAtOnce) {
    HVRSafeObject<HVRMailInfo> mail = m_mail;
    HVRSafeObject<CallFuncO> enable(
            m_alive.callback([](MailAllianceInviteCell* cell, Ref*) { cell->setButtonsEnabled(true); }));
    if (markAtOnce) {
        // The refusal of an invitation calls nobody back on its success: marked now, open again
        // on its failure.
        mail->deal = 1;
    } else {
        command->setSuccessCallback(CallFuncO::create([mail](Ref*) { mail->deal = 1; }, nullptr));
    }
    command->setFailCallback(CallFuncO::create(
            [mail, enable](Ref* result) {
                // Reopens the mail first, then lets the cell enable its buttons. For an answer not
                // marked at once, deal was still 0 and this changes nothing.
                mail->deal = 0;
                enable->setObject(result);
                enable->execute();
            },
            nullptr));
    // Disabled before sending, so a second tap cannot send a second answer. Success does not
    // enable them again.
    setButtonsEnabled(false);
    command->sendAndRelease();
}

void MailAllianceInviteCell::onJoinAllianceBtnClick(Ref*, Control::EventType) {
    // A mail gone from the box is shown, not answered.
    if (!HVRMailController::getInstance()->refreshHeldMail(m_mail) || m_mail->deal != 0) return;
    // Taken after refreshHeldMail, which may have replaced the record in m_mail.
    HVRMailInfo* mail = m_mail.get();
    if (mail->type == 25) {
        sendAnswer(new AcceptAllianceApplyCommand(mail->invite().applicantId, mail->uid), false);
        // Goes back without waiting for the reply; sendAnswer's callbacks do not need the reader.
        HVRDialogController::getInstance()->goBackDialog(nullptr);
        return;
    }
    // Concerns invitations only: an application is answered by someone already in the alliance and
    // has returned above.
    if (invitePlayer().isInAlliance()) {
        // Nothing is sent, so the invitation stays open.
        HVRCommonUtils::flyHint("", "", text("E100081"));
        return;
    }
    auto* command = new AllianceAcceptInviteCommand(mail->uid);
    HVRSafeObject<HVRMailInfo> held = m_mail;
    command->setSuccessCallback(CallFuncO::create(
            [held](Ref* result) {
                // Marked before the dialogs change. Neither step uses the cell, so a join still
                // completes when the reader was closed while waiting.
                held->deal = 1;
                MailAllianceInviteCell::joinSuccessFor(result);
            },
            nullptr));
    // Only the buttons need restoring: unlike a refused invitation, deal was not set in advance.
    command->setFailCallback(m_alive.callback([](MailAllianceInviteCell* cell, Ref*) { cell->setButtonsEnabled(true); }));
    setButtonsEnabled(false);
    // Unlike the other answers, joining keeps the reader open and shows the wait interface,
    // because success replaces every dialog.
    HVRGameController::getInstance()->showWaitInterface();
    command->sendAndRelease();
}

void MailAllianceInviteCell::onRefuseAllianceBtnClick(Ref*, Control::EventType) {
    if (!HVRMailController::getInstance()->refreshHeldMail(m_mail) || m_mail->deal != 0) return;
    HVRMailInfo* mail = m_mail.get();
    // Refusing an application waits for the server before marking the mail, refusing an invitation
    // marks it at once; the last argument makes that choice.
    if (mail->type == 25)
        sendAnswer(new RefuseAllianceApplyCommand(mail->invite().applicantId, mail->uid), false);
    else
        sendAnswer(new RefuseInviteCommand(mail->uid), true);
    HVRDialogController::getInstance()->goBackDialog(nullptr);
}

void MailAllianceInviteCell::joinSuccess(Ref* result) { joinSuccessFor(result); }

// Static, so it can run without a cell. It does not look at the result but at the player's data,
// which must already show the new membership when the success callback runs; otherwise nothing
// opens.
void MailAllianceInviteCell::joinSuccessFor(Ref*) {
    HVRPlayerInfo& player = invitePlayer();
    if (!player.isInAlliance()) return;
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // Closes everything first, as the alliance page added next would otherwise be removed as well.
    dialogs->removeAllDialog();
    if (HVRAllianceInfoDlg* home = HVRAllianceInfoDlg::create(&player.allianceInfo)) dialogs->addDialogInView(home, true);
}

SelectorResolver::MenuItemHandler MailAllianceInviteCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

// An empty handler for every name not listed; the strings must equal the selector names in the
// layout.
SelectorResolver::ControlHandler MailAllianceInviteCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                       const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onJoinAllianceBtnClick", onJoinAllianceBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onRefuseAllianceBtnClick", onRefuseAllianceBtnClick);
    return {};
}

// Runs during CCBLoadFile, before setData. A part the layout lacks stays null, which the cell
// allows for by testing its nodes before use.
bool MailAllianceInviteCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_allianceDesText", HVRLabel*, m_allianceDesText);
    HVR_BIND_MEMBER("m_allianceLeaderText", HVRLabel*, m_allianceLeaderText);
    HVR_BIND_MEMBER("m_alliancenameText", HVRLabel*, m_alliancenameText);
    HVR_BIND_MEMBER("m_allianceNumText", HVRLabel*, m_allianceNumText);
    HVR_BIND_MEMBER("m_powerText", HVRLabel*, m_powerText);
    HVR_BIND_MEMBER("m_refuseAllianceBtn", ControlButton*, m_refuseAllianceBtn);
    HVR_BIND_MEMBER("m_joinAllianceBtn", ControlButton*, m_joinAllianceBtn);
    HVR_BIND_MEMBER("m_flagNode", Node*, m_flagNode);
    HVR_BIND_MEMBER("m_langText", HVRLabel*, m_langText);
    HVR_BIND_MEMBER("m_clickNode1", Node*, m_clickNode1);
    HVR_BIND_MEMBER("m_moveNode", Node*, m_moveNode);
    HVR_BIND_MEMBER("m_inviteNode", Node*, m_inviteNode);
    HVR_BIND_MEMBER("m_applyNode", Node*, m_applyNode);
    HVR_BIND_MEMBER("m_powerTxt", HVRLabel*, m_powerTxt);
    HVR_BIND_MEMBER("m_powerValue", HVRLabel*, m_powerValue);
    return false;
}
