/*
 * Draws one mail box row and carries out its tap, its tick for a bulk operation and its delete
 * command. refreshView builds the name and calls refreshStatus, which takes the badge number from
 * the mail or from the shared mailCount and may write a new status into the record. showReadPopUp
 * settles the counters of an unread mail before it opens anything and posts kMailListChange last.
 * Channel and type choose the path through these methods, and without a mail they return at once.
 */
#include "view/dialog/mail/HVRMailCell.h"

#include <new>

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRMailController.h"
#include "model/HVRMailCountObj.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailMonsterCellInfo.h"
#include "model/HVRMailResourceCellInfo.h"
#include "model/HVRMailResourceHelpCellInfo.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/mail/MailSystemListPopUp.h"

using namespace engine;
using HVRRecordHelpers::text;

int HVRMailCell::anyRowSwiped = 0;

namespace {

bool isFolder(int type) { return type == 5 || type == 21 || type == 18; }

// The unread count of a folder record.
int folderUnread(const HVRMailInfo& mail) { return mail.unread; }

}  // namespace

HVRMailCell::HVRMailCell() : MailRowCell({true, false, 30, true}, anyRowSwiped) {}

HVRMailCell* HVRMailCell::create(HVRMailInfo* mail, TableView* table) {
    auto* cell = new (std::nothrow) HVRMailCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(mail, table));
}

HVRMailCell::~HVRMailCell() {
    // The flag is set in init, so a cell destroyed before that gives back no hold it never took.
    if (m_holdsSheet) HVRLoadSprite::doResourceByCommonIndex(7, false);
}

bool HVRMailCell::init(HVRMailInfo* mail, TableView* table) {
    // Common sheet 7, held while the row lives.
    HVRLoadSprite::doResourceByCommonIndex(7, true);
    // Set before initRow, so the destructor returns the sheet even when initRow fails.
    m_holdsSheet = true;
    return initRow(mail, table, Color3B(147, 170, 196), Vec2(320, 40));
}

void HVRMailCell::refreshView() {
    if (!m_mail) return;
    HVRMailInfo& mail = *m_mail;
    std::string name = mail.senderLabel;
    if (mail.type != 21 && !mail.alliance.empty()) name = "(" + mail.alliance + ")" + name;
    // The prefix goes in front of the alliance tag: sender "Ann" of alliance "ABC" with type 23
    // reads "[MOD](ABC)Ann". Types 17 and 27 below drop all of that for a fixed title.
    if (mail.type == 23 || mail.type == 24) name = "[MOD]" + name;
    if (mail.type == 17) name = text("103738");
    if (mail.type == 27) name = text("103783");
    if (m_nameText) m_nameText->setString(name);
    drawTimeAndReward();
    // Must run before the cut at the end of this method: it may rewrite mail.status, and the cut
    // tests that status.
    refreshStatus();
    addRewardIcon();
    // Indexed by channel. The two null entries are never read, because the next line admits
    // channels 2 to 5 alone.
    static const char* const kGroupTitles[] = {nullptr, nullptr, "105569", "103731", "105519", "132000"};
    if (mail.channel >= 2 && mail.channel <= 5 && m_nameText) m_nameText->setString(text(kGroupTitles[mail.channel]));
    placeEditMode(HVRMailController::getInstance()->isInOpMails(mail.uid, mail.channel));
    // Comes after the group title, so the cut applies to whichever text ended up in the label.
    // Rows already read keep the full text.
    if (mail.status == 0 && m_nameText) m_nameText->setString(MailRowTexts::cut(m_nameText->getString(), 23));
}

void HVRMailCell::refreshStatus() {
    if (!m_mail) return;
    HVRMailInfo& mail = *m_mail;
    setScale(1);
    const HVRMailCountObj& counts = HVRGlobalData::shared()->mailCount;
    // A conversation and a folder are unread while they hold unread messages or reports: the
    // record takes the status its row shows.
    int count = 0;
    // Channels 2 to 5 take their number from the shared counters and leave the record's status as
    // it is. Channel 0 and folders derive the status from their own unread number.
    switch (mail.channel) {
        case 4: count = counts.fightR; break;
        case 5: count = counts.modR; break;
        case 3: count = counts.studioR; break;
        case 2: count = counts.saveR; break;
        case 0:
            // Unread 3 gives status 0 and the badge "3"; unread 0 gives status 1 and no badge.
            mail.status = mail.unread > 0 ? 0 : 1;
            count = mail.unread;
            break;
        case 1:
            // Other mails of channel 1 keep count 0, so their own status decides between the dot
            // and nothing.
            if (isFolder(mail.type)) {
                count = folderUnread(mail);
                mail.status = count > 0 ? 0 : 1;
            }
            break;
        default: break;
    }
    // Read after the switch, which may just have changed it.
    const int status = mail.status;
    // Undoes the half size that an earlier refresh may have left for the dot.
    if (m_unreadNumBG) m_unreadNumBG->setScale(1);
    if (count > 0) {
        if (m_unreadNumBG) m_unreadNumBG->setVisible(true);
        if (m_unreadNumText) {
            m_unreadNumText->setVisible(true);
            // 99 is still written as "99"; 100 becomes "99+".
            m_unreadNumText->setString(count > 99 ? "99+" : std::to_string(count));
        }
    } else {
        if (m_unreadNumText) m_unreadNumText->setVisible(false);
        if (m_unreadNumBG) {
            m_unreadNumBG->setVisible(status == 0);
            if (status == 0) m_unreadNumBG->setScale(0.5f);
        }
    }
    if (m_mailRwardIcon) {
        const bool shown = mail.rewardStatus == 0 && mail.channel != 2 && mail.channel != 3;
        m_mailRwardIcon->setVisible(shown);
        if (shown) m_mailRwardIcon->setPositionX(static_cast<float>(m_rightSlotX));
    }
}

void HVRMailCell::showReadPopUp() {
    if (!m_mail) return;
    // A hold of its own keeps the record alive through the calls below, even if the row lets go of
    // it.
    HVRSafeObject<HVRMailInfo> mail(m_mail.get());
    HVRMailController* controller = HVRMailController::getInstance();
    const int type = mail->type;
    const int channel = mail->channel;
    // Remembered now, because refreshView and the branches below may change the status before the
    // notification at the end depends on it.
    const bool wasUnread = mail->status == 0;
    if (wasUnread) {
        // The mails listed here neither lower sysR nor report the reading. Type 16 is among them
        // and lowers upR instead, so one tap never lowers both counters.
        const bool skipped = channel == 3 || channel == 4 || type == 10 || type == 15 || type == 16 || channel == 0 ||
                             isFolder(type) || type == 23 || type == 24;
        if (!skipped) {
            controller->lowerCounter(&HVRMailCountObj::sysR);
            controller->notyfyReadMail(mail->uid, type);
        }
        if (type == 16) controller->lowerCounter(&HVRMailCountObj::upR);
    }
    refreshView();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    if (channel == 1) {
        // The status changes before the reader opens, so the reader is handed a record already
        // marked read.
        mail->status = 1;
        controller->openReader(mail.get(), HVRMailController::OpenRoad::kMailBoxRow);
    } else if (channel >= 2 && channel <= 5) {
        if (MailSystemListPopUp* list = MailSystemListPopUp::create(channel)) dialogs->addDialogInViewWithAnim(list, true);
    } else if (channel == 0) {
        if (HVRGlobalData::shared()->nativeMailSwitch == 1) {
            controller->handleMailMessageForOpen(mail.get());
        } else {
            Dictionary* args = Dictionary::create();
            args->setObject(mail.get(), "mail");
            if (HVRBaseDialog* view = dialogs->createDialog("HVRMailViewDlg", args))
                dialogs->addDialogInView(view, true, false, false);
        }
    } else {
        mail->status = 1;
        controller->openReader(mail.get(), HVRMailController::OpenRoad::kMailBoxRow);
    }
    if (wasUnread) HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMailListChange);
}

void HVRMailCell::deleteMailByOp() {
    if (!m_mail) return;
    HVRMailController* controller = HVRMailController::getInstance();
    const HVRMailInfo& mail = *m_mail;
    const bool group = mail.channel >= 2 && mail.channel <= 5;
    // The visible tick is what tells the row it is selected: a shown tick makes this call remove
    // the entry, a hidden one makes it add.
    const bool selecting = !(m_sprSel && m_sprSel->isVisible());
    if (selecting) {
        if (group) {
            // A group row stands for a channel, so it is entered with an empty uid and its channel
            // number; a single mail is entered by uid with channel 0.
            controller->addToOpMails("", mail.channel);
        } else {
            controller->addToOpMails(mail.uid, 0);
            // A conversation is entered twice, by mail uid and by sender uid. The removal below
            // has to undo both.
            if (mail.channel == 0) controller->addFromUidsToOpMail(mail.fromUid);
        }
    } else if (group) {
        controller->removeFromOpMails("", mail.channel);
    } else {
        controller->removeFromOpMails(mail.uid, 0);
        if (mail.channel == 0) controller->removeFromUidFromOpMails(mail.fromUid);
    }
    if (m_sprSel) m_sprSel->setVisible(selecting);
}

void HVRMailCell::onDeleteMailCommand() {
    if (!m_mail) return;
    HVRSafeObject<HVRMailInfo> mail(m_mail.get());
    HVRMailController* controller = HVRMailController::getInstance();
    const int index = rowIndex();
    // Channel 0 is tested first, so a conversation goes by sender and mail uid whatever its type.
    if (mail->channel == 0)
        controller->removeDialogMail(mail->fromUid, mail->uid, index);
    else if (isFolder(mail->type))
        controller->removeResourceMail(mail->uid, index);
    else
        controller->removeMail(mail->uid, std::to_string(mail->type), index);
}
