/*
 * Fills the shared report folder with monster reports: the base asks for the report array, the
 * load-more row, the row heights and the row cells, and this class answers from its mail record.
 * It also keeps the common sheet loaded from create until the destructor.
 */
#include "view/dialog/mail/MailMonsterListView.h"

#include <new>

#include "base/ExactCast.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMailNotifications.h"
#include "model/HVRMailMonsterInfo.h"
#include "view/dialog/mail/MailMonsterCell.h"

using namespace engine;

namespace {

constexpr int kSheet = 206;

const MailReportFolderView::Kind kMonsterFolder = {
        HVRMailMonsterCellInfo::kMailType, 7, "103715", "Mail_monster.png", notice::kMailMonsterListChange,
        MailMonsterListView::kRowWidth, true, true};

}  // namespace

MailMonsterListView::MailMonsterListView() : MailReportFolderView(kMonsterFolder) {}

MailMonsterListView::~MailMonsterListView() {
    if (m_holdsSheet) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

MailMonsterListView* MailMonsterListView::create(HVRMailMonsterCellInfo* mail) {
    if (!mail) return nullptr;
    auto* dialog = new (std::nothrow) MailMonsterListView();
    if (!dialog) return nullptr;
    // Stored before initFolder, because reports() reads m_mail without a null check.
    dialog->m_mail = mail;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    // Marks the load above as done, so the destructor gives the sheet back exactly when it was
    // taken.
    dialog->m_holdsSheet = true;
    return autoreleasedOrNull(dialog, dialog->initFolder(mail));
}

Array* MailMonsterListView::reports() const { return m_mail->reports.get(); }

Ref* MailMonsterListView::makeLoadMoreRow() const {
    HVRMailMonsterInfo* more = HVRMailMonsterInfo::create();
    if (more) more->type = kLoadMoreType;
    return more;
}

float MailMonsterListView::heightOf(const HVRMailMonsterInfo& report) {
    if (report.result == HVRMailMonsterInfo::kDefeat || report.result == HVRMailMonsterInfo::kStat) return 80 + 285;
    const size_t n = report.rateReward ? report.rateReward->count() : 0;
    // 433 has room for two rewards. From three on, each reward past the first adds 75, the same
    // growth drawRewards gives the layout: three make 2 * 75 + 433 = 583.
    if (n <= 2) return 148 + 285;
    return static_cast<float>(n - 1) * 75 + 148 + 285;
}

// A report that fails the cast is null here: a reused row then stays as it was, and a new one
// fails in initWith.
TableViewCell* MailMonsterListView::makeRow(TableViewCell* reused, Ref* report, ssize_t index) {
    auto* monster = exactCast<HVRMailMonsterInfo>(report);
    if (auto* row = dynamic_cast<MailMonsterCell*>(reused)) {
        row->setData(monster, m_mail.get(), static_cast<int>(index));
        return row;
    }
    return MailMonsterCell::create(monster, m_mail.get(), static_cast<int>(index));
}
