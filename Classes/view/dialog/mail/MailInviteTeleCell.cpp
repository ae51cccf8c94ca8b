/*
 * Lets the player answer an invitation to move the city, from inside a mail. Creation loads the
 * layout, which binds labels and buttons, and then fills them from the mail; both buttons stay
 * enabled only while teleportDeal is 0. Accepting leads to moveTo, which records the mail for the
 * city move and shows the world at the tile, while refusing sends a command and leaves the dialog.
 * A nearest point notice for the same mail also ends in moveTo, with a tile of its own. The
 * observer for that notice is held between onEnter and onExit.
 */
#include "view/dialog/mail/MailInviteTeleCell.h"

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRMailNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/KingdomCommands.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailInfo.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRWorldMapData.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;
using HVRRecordHelpers::text;
using R = HVRDictReader;

MailInviteTeleCell* MailInviteTeleCell::create(HVRMailInfo* mail) {
    auto* cell = new (std::nothrow) MailInviteTeleCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(mail));
}

// Fails on a null mail, since setData dereferences m_mail without a check. The layout has to load
// before setData runs, because loading it is what binds the labels and buttons that setData fills.
bool MailInviteTeleCell::initCell(HVRMailInfo* mail) {
    if (!mail || !Node::init()) return false;
    m_mail = mail;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    for (auto& wait : m_waits) wait = nullptr;
    setData();
    return true;
}

void MailInviteTeleCell::setData() {
    const HVRMailInfo& mail = *m_mail;
    if (m_desText) m_desText->setString(text(mail.invite().message, {mail.invite().inviterName}));
    // The buttons hang 50 below the text, so this has to follow setString, when the label's height
    // is that of the new message. A text 120 high puts the node at y = -170.
    if (m_btnNode && m_desText) m_btnNode->setPositionY(-m_desText->getContentSize().height - 50);
    HVRCommonUtils::setButtonTitle(m_refuseBtn.get(), text("103742"));
    HVRCommonUtils::setButtonTitle(m_acceptBtn.get(), text("115290"));
    setButtonsEnabled(mail.invite().teleportDeal == 0);
}

void MailInviteTeleCell::setButtonsEnabled(bool enabled) {
    if (m_acceptBtn) m_acceptBtn->setEnabled(enabled);
    if (m_refuseBtn) m_refuseBtn->setEnabled(enabled);
}

void MailInviteTeleCell::onEnter() {
    Node::onEnter();
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &MailInviteTeleCell::afterGetNearestPoint,
                                                                   notice::kGetNearestPointEnd);
}

// Undoes onEnter: a cell off the stage no longer reacts to the notice, and its spinners do not
// outlast it.
void MailInviteTeleCell::onExit() {
    removeWaitInterface();
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kGetNearestPointEnd);
    Node::onExit();
}

void MailInviteTeleCell::removeWaitInterface() {
    for (auto& wait : m_waits) {
        if (wait) wait->removeFromParent();
        wait = nullptr;
    }
}

// The invitation's uid and the pending flag are stored before any scene change, so they are in
// place when the world opens. In the world scene already, the map just scrolls to the tile;
// elsewhere the scene is entered with the tile index.
void MailInviteTeleCell::moveTo(int tileIndex, bool firstPop) {
    HVRAllianceManager* alliance = HVRAllianceManager::getInstance();
    alliance->pendingInviteMove = 1;
    alliance->inviteMailUid = m_mail->uid;
    HVRWorldController* world = HVRWorldController::getInstance();
    world->openTileOnEnter = tileIndex;
    HVRSceneController* scenes = HVRSceneController::getInstance();
    if (scenes->getCurrentSceneId() == HVRSceneController::kWorldSceneId) {
        if (HVRWorldSeam* map = HVRWorldSeam::current()) map->gotoTilePoint(HVRWorldMapData::tileOfIndex(tileIndex), true);
    } else {
        // Runs once per player, as the key starts with the player's uid: for uid "7" it is
        // "7isFirstPop". The flag is flushed at once, so a later start of the game finds it, and
        // resetFirstPop is set before gotoScene so that the world being entered can see it.
        if (firstPop) {
            const std::string key = HVRGlobalData::shared()->playerInfo.uid + "isFirstPop";
            UserDefault* store = UserDefault::getInstance();
            if (!store->getBoolForKey(key.c_str(), false)) {
                store->setBoolForKey(key.c_str(), true);
                store->flush();
                world->resetFirstPop = true;
            }
        }
        scenes->gotoScene(HVRSceneController::kWorldSceneId, false, true, tileIndex);
    }
    HVRDialogController::getInstance()->removeAllDialog();
}

void MailInviteTeleCell::onAcceptBtnClick(Ref*, Control::EventType) {
    removeWaitInterface();
    // A mail gone from the box, or answered, is shown, not acted on.
    if (!HVRMailController::getInstance()->refreshHeldMail(m_mail) || m_mail->invite().teleportDeal != 0) return;
    // moveTo closes every dialog, the one showing this cell included, so keep holds the cell until
    // the method has returned.
    AutoSafeRef keep(this);
    moveTo(m_mail->invite().targetPoint, true);
}

// Does nothing while dialogs are busy, or when the mail is gone from the box or already answered.
// The dialog is left right after sending, without waiting for the reply, so both callbacks must
// cope with a cell that is gone.
void MailInviteTeleCell::onRefuseBtnClick(Ref*, Control::EventType) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    if (dialogs->isBusy() || !HVRMailController::getInstance()->refreshHeldMail(m_mail) || m_mail->invite().teleportDeal != 0)
        return;
    auto* command = new RefuseTeleportCommand(m_mail->uid);
    HVRSafeObject<HVRMailInfo> mail = m_mail;
    // Captures the mail and not the cell: the answer must be recorded even when the dialog has
    // closed before the server replies.
    command->setSuccessCallback(CallFuncO::create(
            [mail](Ref*) {
                mail->invite().teleportDeal = 1;
                HVRCommonUtils::flyHint("", "", text("115292"));
            },
            nullptr));
    // Goes through the alive token, so a late failure touches the buttons only if the cell still
    // exists.
    command->setFailCallback(m_alive.callback([](MailInviteTeleCell* cell, Ref*) { cell->setButtonsEnabled(true); }));
    // Disabled before the send, so a second tap cannot send another refusal and a failure reported
    // during the send is not overwritten.
    setButtonsEnabled(false);
    command->sendAndRelease();
    dialogs->goBackDialog(nullptr);
}

// The notice reaches every observing cell, so one carrying another mail's uid is ignored before
// the spinners are touched. An error text stops here and leaves the invitation open for another
// try.
void MailInviteTeleCell::afterGetNearestPoint(Ref* object) {
    auto* info = dynamic_cast<Dictionary*>(object);
    if (!info || R::getString(info, "mailUid") != m_mail->uid) return;
    removeWaitInterface();
    Dictionary* params = R::findDict(info, "params");
    const std::string error = R::getString(params, "errorCode");
    if (!error.empty()) {
        HVRCommonUtils::flyText(text(error), Color3B::RED, 0.5f);
        return;
    }
    AutoSafeRef keep(this);
    // The presence of "point" decides, not its value, so a point of 0 is still used as given. The
    // first visit step is skipped on this path.
    moveTo(R::has(params, "point") ? R::getInt(params, "point") : m_mail->invite().targetPoint, false);
}

SelectorResolver::MenuItemHandler MailInviteTeleCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler MailInviteTeleCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                   const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onAcceptBtnClick", onAcceptBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onRefuseBtnClick", onRefuseBtnClick);
    return {};
}

// Called while the layout loads. A name the layout lacks leaves its member null, which is why the
// other methods test members before use.
bool MailInviteTeleCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_desText", HVRLabel*, m_desText);
    HVR_BIND_MEMBER("m_btnNode", Node*, m_btnNode);
    HVR_BIND_MEMBER("m_acceptBtn", ControlButton*, m_acceptBtn);
    HVR_BIND_MEMBER("m_refuseBtn", ControlButton*, m_refuseBtn);
    return false;
}
