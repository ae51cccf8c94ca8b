/*
 * Turns the shared mail store into the rows of the mail box list. A build files each mail under a
 * channel group or in one of two plain lists, fills the row vectors in step, and then either
 * decides on a load-more row or, with an empty store, starts a first load. Paging and selection
 * read those same vectors, so they hold only for the latest build. The check box works by
 * notification: its state is written into every stored mail and then posted to the listeners.
 */
#include "view/dialog/mail/MailPopUpView.h"

#include <cstdlib>
#include <new>

#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMailNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWidgetNotifications.h"
#include "controller/HVRMailController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailInfo.h"
#include "model/HVRMailMonsterCellInfo.h"
#include "model/HVRMailResourceCellInfo.h"
#include "model/HVRMailResourceHelpCellInfo.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/mail/HVRMailCell.h"

using namespace engine;

namespace {

// Folder types get a row only when they hold reports, and needsDetail answers false for them.
bool isFolder(int type) { return type == 5 || type == 21 || type == 18; }

bool hasMessages(const HVRMailInfo& mail) { return mail.dialogs && mail.dialogs->count() > 0; }

// A folder record holds reports.
bool hasReports(const HVRMailInfo& mail) {
    // The record's class picks the list, not its type number. A record of none of the three
    // classes leaves the pointer null and counts as having no reports.
    const Array* reports = nullptr;
    if (auto* gathering = dynamic_cast<const HVRMailResourceCellInfo*>(&mail)) reports = gathering->reports.get();
    if (auto* monsters = dynamic_cast<const HVRMailMonsterCellInfo*>(&mail)) reports = monsters->reports.get();
    if (auto* helps = dynamic_cast<const HVRMailResourceHelpCellInfo*>(&mail)) reports = helps->reports.get();
    return reports && reports->count() > 0;
}

// The newest of a group: the largest createTime, the first met on a tie.
void keepNewest(const HVRMailInfo*& kept, const HVRMailInfo& mail) {
    if (!kept || mail.createTime > kept->createTime) kept = &mail;
}

}  // namespace

MailPopUpView* MailPopUpView::create() { return create(0); }

MailPopUpView* MailPopUpView::create(int openType) {
    auto* view = new (std::nothrow) MailPopUpView();
    if (!view) return nullptr;
    // Stored before init, so that whatever init sets off already sees the page.
    view->m_openType = openType;
    return autoreleasedOrNull(view, view->init());
}

bool MailPopUpView::init() {
    HVRMailController* controller = HVRMailController::getInstance();
    controller->initTranslateMails();
    if (!initList()) return false;
    setTitleName(HVRRecordHelpers::text("105513"));
    // Starts unselected and hidden. The member is kept because onHVRCheckBoxClick compares the
    // sender with it.
    m_checkBox = HVRCheckBox::create(false, "Check_box_01.png");
    if (m_checkBox) {
        m_checkBox->setVisible(false);
        m_checkBox->setBtnTouchPriority(-1);
        addChild(m_checkBox.get());
    }
    if (m_btnAll && HVRGlobalData::shared()->publishRegion == "common") {
        m_btnAll->setEnabled(false);
        m_btnAll->setVisible(false);
    }
    refreshView();
    controller->showMailWarning();
    return true;
}

const char* MailPopUpView::refreshNotice() const { return notice::kMailListChange; }

void MailPopUpView::onEnter() {
    MailListDialog::onEnter();
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    center->addObserver(this, &MailPopUpView::onHVRCheckBoxClick, notice::kCheckBoxSelect);
    center->addObserver(this, &MailPopUpView::onHVRCheckBoxClick, notice::kCheckBoxUnselect);
    setTitleName(HVRRecordHelpers::text("105513"));
}

void MailPopUpView::onExit() {
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    center->removeObserver(this, notice::kCheckBoxSelect);
    center->removeObserver(this, notice::kCheckBoxUnselect);
    MailListDialog::onExit();
}

void MailPopUpView::onHVRCheckBoxClick(Ref* sender) {
    // Other check boxes can post the same two notices, and a click on one of them must not touch
    // the mails.
    if (!m_checkBox || sender != m_checkBox.get()) return;
    const bool on = m_checkBox->isSelected();
    // The records change before the notice goes out, so a listener that reads them finds the new
    // state.
    for (const auto& entry : HVRGlobalData::shared()->mails)
        if (entry.second) entry.second->selected = on;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kSelectAll, Bool::create(on));
}

void MailPopUpView::showMarkers() {
    const HVRMailCountObj& counts = HVRGlobalData::shared()->mailCount;
    // The markers follow the shared counters, not the rows, so one can show for a mail that is not
    // held here.
    if (m_userUnreadNode) m_userUnreadNode->setVisible(counts.perR > 0);
    if (m_sysUnreadNode) m_sysUnreadNode->setVisible(counts.sysR > 0);
    if (m_saveUnreadNode) m_saveUnreadNode->setVisible(counts.saveR >= 1);
}

void MailPopUpView::generateDataArr() {
    showMarkers();
    m_rows.clear();
    m_rowMails.clear();
    m_groupRows.clear();
    // Slot 0 is unread and slot 1 read, so indexing with isRead files a mail directly.
    const HVRMailInfo* studio[2] = {nullptr, nullptr};    // unread, read
    const HVRMailInfo* announce[2] = {nullptr, nullptr};
    const HVRMailInfo* fight = nullptr;
    const HVRMailInfo* moderator[2] = {nullptr, nullptr};
    std::vector<HVRMailInfo*> unread;
    std::vector<HVRMailInfo*> read;
    int held = 0;  // the mails outside the announcements, the studio and the fights
    for (const auto& [uid, record] : HVRGlobalData::shared()->mails) {
        if (!record) continue;
        const HVRMailInfo& mail = *record;
        const int type = mail.type;
        const bool isRead = mail.status != 0;
        // The type tests come before the channel tests: a mail of type 13 on channel 5 joins the
        // studio group, not the moderators.
        if (type == 13) {
            keepNewest(studio[isRead], mail);
            continue;
        }
        if (type == 10 || type == 15 || type == 16) {
            keepNewest(announce[isRead], mail);
            continue;
        }
        if (mail.channel == 4) {
            keepNewest(fight, mail);
            continue;
        }
        ++held;
        if (mail.channel == 5) {
            keepNewest(moderator[isRead], mail);
            continue;
        }
        // An empty conversation or folder gets no row, yet it is already counted in held, because
        // the server's totals are compared with mails and not with rows.
        if (mail.channel == 0 && !hasMessages(mail)) continue;
        if (mail.channel != 0 && isFolder(type) && !hasReports(mail)) continue;
        (isRead ? read : unread).push_back(record.get());
    }
    // Shows the first mail if there is one, otherwise the second, so an older unread mail wins
    // over a newer read one. Uid 77 on channel 5 is noted as "77,5" for selectRow.
    auto group = [this](const HVRMailInfo* first, const HVRMailInfo* second, int channel) {
        const HVRMailInfo* shown = first ? first : second;
        if (!shown) return;
        m_rows.push_back(shown->uid);
        m_rowMails.push_back(const_cast<HVRMailInfo*>(shown));
        m_groupRows.push_back(shown->uid + "," + std::to_string(channel));
    };
    group(announce[0], announce[1], 2);
    group(studio[0], studio[1], 3);
    group(fight, nullptr, 4);
    group(moderator[0], moderator[1], 5);
    // Each list is sorted on its own, which keeps every unread mail above the read ones whatever
    // their times.
    for (std::vector<HVRMailInfo*>* list : {&unread, &read}) {
        HVRMailController::sortMailsByTime(*list);
        for (HVRMailInfo* mail : *list) {
            m_rows.push_back(mail->uid);
            m_rowMails.push_back(mail);
        }
    }
    if (setIsLoadMoreFlag()) return;
    // Counted once per build: more personal and system mails on the server than held.
    const HVRMailCountObj& c = HVRGlobalData::shared()->mailCount;
    // With 18 held, 12 personal and 9 system mails, 18 < 21 gives the extra row; at 21 held it
    // goes.
    m_hasLoadMoreRow = held < static_cast<long>(c.perT) + c.sysT;
}

bool MailPopUpView::setIsLoadMoreFlag() {
    m_hasLoadMoreRow = false;
    const HVRMailCountObj& c = HVRGlobalData::shared()->mailCount;
    // A single held mail is enough to skip the automatic load; the caller then compares the totals
    // instead.
    if (!HVRGlobalData::shared()->mails.empty() ||
        static_cast<long>(c.perT) + c.saveT + c.studioT + c.sysT + c.modT + c.fightT <= 0)
        return false;
    reloadAfter(1);
    return true;
}

bool MailPopUpView::needsDetail(HVRMailInfo& mail) {
    // A conversation on channel 0 that already has messages can open as it is; without messages it
    // still needs its detail.
    if (mail.channel == 0 && hasMessages(mail)) return false;
    if (isFolder(mail.type) || mail.channel == 5) return false;
    return true;
}

int MailPopUpView::pageNum() const {
    // 25 rows with 3 group rows give 22.
    return static_cast<int>(m_rows.size()) - static_cast<int>(m_groupRows.size());
}

MailRowCell* MailPopUpView::makeCell(HVRMailInfo* mail, TableView* table) { return HVRMailCell::create(mail, table); }

void MailPopUpView::selectRow(const std::string& uid) {
    HVRMailController* controller = HVRMailController::getInstance();
    for (const std::string& entry : m_groupRows) {
        // The last comma splits the entry, so the channel is what follows it. A group row passes
        // on its channel with no uid, a plain row its uid with channel 0.
        const size_t comma = entry.rfind(',');
        if (entry.compare(0, comma, uid) == 0 && comma == uid.size()) {
            controller->addToOpMails("", std::atoi(entry.c_str() + comma + 1));
            return;
        }
    }
    controller->addToOpMails(uid, 0);
}
