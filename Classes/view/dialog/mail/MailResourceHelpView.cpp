/*
 * Supplies the resource-help folder's own parts to MailReportFolderView: its settings, its report
 * array, the load-more record, row heights and rows.
 */
#include "view/dialog/mail/MailResourceHelpView.h"

#include <new>

#include "base/ExactCast.h"
#include "Ext/HVRMailNotifications.h"
#include "model/HVRMailResourceHelpInfo.h"
#include "view/dialog/mail/MailResourceHelpCell.h"

using namespace engine;

namespace {

// The values are positional, so their order must follow the fields of Kind.
const MailReportFolderView::Kind kHelpFolder = {
        HVRMailResourceHelpCellInfo::kMailType, 8, "114121", "Mail_caiji.png", notice::kMailResourceListChange,
        MailResourceHelpView::kRowWidth, false, false};

}  // namespace

MailResourceHelpView::MailResourceHelpView() : MailReportFolderView(kHelpFolder) {}

MailResourceHelpView* MailResourceHelpView::create(HVRMailResourceHelpCellInfo* mail) {
    if (!mail) return nullptr;
    auto* dialog = new (std::nothrow) MailResourceHelpView();
    if (!dialog) return nullptr;
    // Set before initFolder because reports() reads m_mail without a test.
    dialog->m_mail = mail;
    return autoreleasedOrNull(dialog, dialog->initFolder(mail));
}

Array* MailResourceHelpView::reports() const { return m_mail->reports.get(); }

Ref* MailResourceHelpView::makeLoadMoreRow() const {
    HVRMailResourceHelpInfo* more = HVRMailResourceHelpInfo::create();
    // This type is what the row's setData checks to show the label in place of the layout.
    if (more) more->type = kLoadMoreType;
    return more;
}

float MailResourceHelpView::heightOf(const HVRMailResourceHelpInfo& report) {
    // Two rewards fit on one line; a third starts another, so 2 give 142 and 3 give 222, the 80 by
    // which the row's background grows.
    return report.reward && report.reward->count() > 2 ? 222 : 142;
}

float MailResourceHelpView::reportHeight(Ref* report) const {
    auto* help = exactCast<HVRMailResourceHelpInfo>(report);
    // A record that is not a help report takes no height.
    return help ? heightOf(*help) : 0;
}

TableViewCell* MailResourceHelpView::makeRow(TableViewCell* reused, Ref* report, ssize_t index) {
    auto* help = exactCast<HVRMailResourceHelpInfo>(report);
    // A reused cell of another class, or none, fails the cast and a new row is made.
    if (auto* row = dynamic_cast<MailResourceHelpCell*>(reused)) {
        row->setData(help, m_mail.get(), static_cast<int>(index));
        return row;
    }
    return MailResourceHelpCell::create(help, m_mail.get(), static_cast<int>(index));
}
