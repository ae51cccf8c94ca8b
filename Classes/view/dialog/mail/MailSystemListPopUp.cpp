/*
 * Builds and describes the list of one mail channel for the shared list dialog in MailListDialog.
 * The open type picks everything: which held mails belong, which total they are compared with,
 * which page selector is used and which title is shown. Mails come from the global mail map, are
 * sorted into rows by generateDataArr(), and each row is drawn by a MailSystemCell.
 */
#include "view/dialog/mail/MailSystemListPopUp.h"

#include <new>

#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRMailController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailInfo.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/mail/MailSystemCell.h"

using namespace engine;

MailSystemListPopUp* MailSystemListPopUp::create(int openType) {
    auto* view = new (std::nothrow) MailSystemListPopUp();
    if (!view) return nullptr;
    // Set before init(), which already refreshes the view and so needs the list's type.
    view->m_openType = openType;
    return autoreleasedOrNull(view, view->init());
}

bool MailSystemListPopUp::init() {
    if (!initList()) return false;
    HVRMailController::getInstance()->mailDelState = false;
    refreshView();
    return true;
}

void MailSystemListPopUp::onEnter() {
    MailListDialog::onEnter();
    static const char* const kTitles[] = {nullptr, nullptr, "105569", "103731", "105519"};
    // The range check keeps the two null entries and indexes past the table from being used; type
    // 5 gets no title here.
    if (m_openType >= 2 && m_openType <= 4) setTitleName(HVRRecordHelpers::text(kTitles[m_openType]));
}

const char* MailSystemListPopUp::refreshNotice() const { return notice::kMailSaveListChange; }

// The order of the tests decides where they overlap: channels 4 and 5 win over the type, so a mail
// of type 13 on channel 4 is a fight report. Type 10 on channel 0 still lands in list 2.
int MailSystemListPopUp::listKindOf(const HVRMailInfo& mail) {
    if (mail.channel == 4) return 4;
    if (mail.channel == 5) return 5;
    if (mail.type == 13) return 3;
    if (mail.type == 10 || mail.type == 15 || mail.type == 16) return 2;
    return mail.channel != 0 ? 1 : 0;
}

// An unknown kind counts as 0, so it never yields a load-more row.
int MailSystemListPopUp::totalOf(int kind) const {
    const HVRMailCountObj& c = HVRGlobalData::shared()->mailCount;
    switch (kind) {
        case 0: return c.perT;
        case 1: return c.sysT;
        case 2: return c.saveT;
        case 3: return c.studioT;
        case 4: return c.fightT;
        case 5: return c.modT;
        default: return 0;
    }
}

int MailSystemListPopUp::pageSelector() const {
    return m_openType == 4 ? 6 : m_openType == 5 ? 10 : m_openType;
}

// Rebuilds both row arrays together; entry i of m_rows and entry i of m_rowMails must describe the
// same mail. For type 4 every mail goes into the first group, which leaves a single run ordered by
// time regardless of status.
void MailSystemListPopUp::generateDataArr() {
    m_rows.clear();
    m_rowMails.clear();
    std::vector<HVRMailInfo*> unread;
    std::vector<HVRMailInfo*> read;
    int held = 0;
    for (const auto& [uid, mail] : HVRGlobalData::shared()->mails) {
        if (!mail || listKindOf(*mail) != m_openType) continue;
        ++held;
        (m_openType == 4 || mail->status == 0 ? unread : read).push_back(mail.get());
    }
    for (std::vector<HVRMailInfo*>* list : {&unread, &read}) {
        HVRMailController::sortMailsByTime(*list);
        for (HVRMailInfo* mail : *list) {
            m_rows.push_back(mail->uid);
            m_rowMails.push_back(mail);
        }
    }
    // With 20 mails held and a channel total of 35 the extra row appears; at 35 held it is gone.
    m_hasLoadMoreRow = held < totalOf(m_openType);
}

// The total has to be empty as well as the rows, so a channel whose mails are merely not loaded
// yet does not claim to have none.
bool MailSystemListPopUp::showsNoMail() const {
    return m_openType >= 0 && m_openType <= 2 && totalOf(m_openType) <= 0 && m_rows.empty();
}

MailRowCell* MailSystemListPopUp::makeCell(HVRMailInfo* mail, TableView* table) {
    return MailSystemCell::create(mail, table);
}

// Uses the same selection set, with the same 0, that MailSystemCell reads to draw its tick.
void MailSystemListPopUp::selectRow(const std::string& uid) { HVRMailController::getInstance()->addToOpMails(uid, 0); }

void MailSystemListPopUp::onOKDeleteAllMail() {
    MailListDialog::onOKDeleteAllMail();
    // Reloads only if the last build of the rows found the channel total larger than the number of
    // held mails.
    if (m_hasLoadMoreRow) reloadAfter(1);
}
