/*
 * Draws one row of a channel mail list and carries out what is done to it: opening, selecting,
 * deleting, saving and unsaving. The row works on the shared mail record itself, so status and
 * save changes made here are visible to whoever else reads that record. Counters, selection and
 * removal go through HVRMailController, while saving goes out as a command whose success callback
 * changes the flag. Without a mail the row's methods return early.
 */
#include "view/dialog/mail/MailSystemCell.h"

#include <new>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/MailCommands.h"
#include "command/NetResult.h"
#include "controller/HVRMailController.h"
#include "model/HVRMailCountObj.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

int MailSystemCell::anyRowSwiped = 0;

namespace {

// On the server's success the mail's save flag takes the value and the lists redraw; the row may
// show another mail by then.
CallFuncO* savedCallback(HVRMailInfo* mail, int save) {
    // Holding the mail keeps the record alive until the reply arrives, even if the row or the mail
    // list has let go of it meanwhile.
    HVRSafeObject<HVRMailInfo> held(mail);
    return CallFuncO::create(
        [held, save](Ref*) {
            held->save = save;
            HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMailSaveListChange);
        },
        nullptr);
}

}  // namespace

MailSystemCell::MailSystemCell() : MailRowCell({false, true, 20, false}, anyRowSwiped) {}

MailSystemCell* MailSystemCell::create(HVRMailInfo* mail, TableView* table) {
    auto* cell = new (std::nothrow) MailSystemCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(mail, table));
}

bool MailSystemCell::init(HVRMailInfo* mail, TableView* table) {
    if (!initRow(mail, table, Color3B(200, 200, 200), Vec2(302, 40))) return false;
    if (m_unreadNumText) m_unreadNumText->setVisible(false);
    // Only the row without a mail hides the dot here; with a mail refreshStatus() decides.
    if (m_unreadNumBG && !m_mail) m_unreadNumBG->setVisible(false);
    return true;
}

void MailSystemCell::refreshView() {
    if (!m_mail) return;
    if (m_nameText) m_nameText->setString(m_mail->senderLabel);
    drawTimeAndReward();
    refreshStatus();
    addRewardIcon();
    // Must follow refreshStatus(), which can rewrite status for channel 5. The label is read back,
    // so whatever name it shows by now is cut: 27 characters become the first 23 and "...", while
    // 26 stay whole.
    if (m_mail->status == 0 && m_nameText) m_nameText->setString(MailRowTexts::cut(m_nameText->getString(), 23));
    placeEditMode(HVRMailController::getInstance()->isInOpMails(m_mail->uid, 0));
}

void MailSystemCell::refreshStatus() {
    if (!m_mail) return;
    HVRMailInfo& mail = *m_mail;
    // A moderator conversation is unread while it holds unread messages.
    if (mail.channel == 5) mail.status = mail.unread > 0 ? 0 : 1;
    if (!m_unreadNumBG) return;
    // The scale is set back to 1 first, so a row that turns from unread to read does not keep the
    // half size.
    m_unreadNumBG->setScale(1);
    m_unreadNumBG->setVisible(mail.status == 0);
    if (mail.status == 0) m_unreadNumBG->setScale(0.5f);
}

// Reading order matters: the old status is remembered first, since the counters and the closing
// notice depend on it and status is overwritten with 1 below.
void MailSystemCell::showReadPopUp() {
    if (!m_mail) return;
    HVRSafeObject<HVRMailInfo> mail(m_mail.get());
    HVRMailController* controller = HVRMailController::getInstance();
    const bool wasUnread = mail->status == 0;
    if (wasUnread) {
        controller->notyfyReadMail(mail->uid, mail->type);
        const int type = mail->type;
        // One counter is chosen by channel first and by type only for the other channels. Type 16
        // also lowers upR whatever the channel: on channel 0 it lowers saveR and upR, on channel 4
        // fightR and upR.
        if (mail->channel == 4) controller->lowerCounter(&HVRMailCountObj::fightR);
        else if (mail->channel == 5) controller->lowerCounter(&HVRMailCountObj::modR);
        else if (mail->channel == 3) controller->lowerCounter(&HVRMailCountObj::studioR);
        else if (type == 10 || type == 15 || type == 16) controller->lowerCounter(&HVRMailCountObj::saveR);
        if (type == 16) controller->lowerCounter(&HVRMailCountObj::upR);
    }
    mail->status = 1;
    refreshView();
    controller->openReader(mail.get(), HVRMailController::OpenRoad::kChannelRow);
    if (wasUnread) HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMailSaveListChange);
}

// Despite its name this deletes nothing: it toggles the mail's selection. The visible tick is
// taken as the current state, so it has to agree with the controller's set, which refreshView()
// reads through isInOpMails().
void MailSystemCell::deleteMailByOp() {
    if (!m_mail) return;
    HVRMailController* controller = HVRMailController::getInstance();
    const bool selecting = !(m_sprSel && m_sprSel->isVisible());
    if (selecting)
        controller->addToOpMails(m_mail->uid, 0);
    else
        controller->removeFromOpMails(m_mail->uid, 0);
    if (m_sprSel) m_sprSel->setVisible(selecting);
}

void MailSystemCell::onDeleteMailCommand() {
    if (!m_mail) return;
    // The local hold and the index taken up front keep both usable while the controller removes
    // the mail and the row may change.
    HVRSafeObject<HVRMailInfo> mail(m_mail.get());
    HVRMailController* controller = HVRMailController::getInstance();
    const int index = rowIndex();
    // Types 23 and 24 are removed as a conversation, which needs the sender's uid as well as the
    // mail's.
    if (mail->type == 23 || mail->type == 24)
        controller->removeDialogMail(mail->fromUid, mail->uid, index);
    else
        controller->removeMail(mail->uid, std::to_string(mail->type), index);
}

void MailSystemCell::onAddSaveClick(Ref*, Control::EventType) {
    if (!m_mail || m_mail->save != 0) return;
    if (HVRMailController::getInstance()->isMailFull(2)) {
        HVRCommonUtils::flyText("full", Color3B::RED, 0.5f);
        return;
    }
    auto* command = new MailSaveCommand(m_mail->uid, m_mail->type);
    command->setSuccessCallback(savedCallback(m_mail.get(), 1));
    command->sendAndRelease();
}

void MailSystemCell::onRemoveSaveClick(Ref*, Control::EventType) {
    if (!m_mail || m_mail->save == 0) return;
    auto* command = new MailCancelSaveCommand(m_mail->uid, m_mail->type);
    command->setSuccessCallback(savedCallback(m_mail.get(), 0));
    command->sendAndRelease();
}
