/*
 * Supplies the gathering folder's own parts to MailReportFolderView, leaving row height and
 * drawing to MailResourceCell.
 */
#include "view/dialog/mail/MailResourcePopUpView.h"

#include <new>

#include "base/ExactCast.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMailNotifications.h"
#include "model/HVRMailResourceInfo.h"
#include "view/dialog/mail/MailResourceCell.h"

using namespace engine;

namespace {

// One constant names the pack, and the destructor releases it when the dialog goes.
constexpr int kGoodsPack = 1;

// Positional values in the order of Kind's fields; swapping two of the same type would still
// compile.
const MailReportFolderView::Kind kGatheringFolder = {
        HVRMailResourceCellInfo::kMailType, 5, "105516", "Mail_caiji.png", notice::kMailResourceListChange,
        MailResourcePopUpView::kRowWidth, false, false};

}  // namespace

MailResourcePopUpView::MailResourcePopUpView() : MailReportFolderView(kGatheringFolder) {}

MailResourcePopUpView::~MailResourcePopUpView() { HVRLoadSprite::releaseDynamicResourceByType(kGoodsPack); }

MailResourcePopUpView* MailResourcePopUpView::create(HVRMailResourceCellInfo* mail) {
    if (!mail) return nullptr;
    auto* dialog = new (std::nothrow) MailResourcePopUpView();
    if (!dialog) return nullptr;
    // The mail must be in place before initFolder, since reports() reads it unchecked.
    dialog->m_mail = mail;
    return autoreleasedOrNull(dialog, dialog->initFolder(mail));
}

Array* MailResourcePopUpView::reports() const { return m_mail->reports.get(); }

Ref* MailResourcePopUpView::makeLoadMoreRow() const {
    HVRMailResourceInfo* more = HVRMailResourceInfo::create();
    // Marks the record as the load-more row; it carries no report of its own.
    if (more) more->type = kLoadMoreType;
    return more;
}

float MailResourcePopUpView::reportHeight(Ref* report) const {
    auto* gathering = exactCast<HVRMailResourceInfo>(report);
    // The height comes from the same rule that the row draws by, so table and row can't disagree.
    // Other records get 0.
    return gathering ? MailResourceCell::heightOf(*gathering) : 0;
}

TableViewCell* MailResourcePopUpView::makeRow(TableViewCell* reused, Ref* report, ssize_t index) {
    auto* gathering = exactCast<HVRMailResourceInfo>(report);
    // Reuse refills the old row with the new report and index; a null or foreign cell leads to
    // create.
    if (auto* row = dynamic_cast<MailResourceCell*>(reused)) {
        row->setData(gathering, m_mail.get(), static_cast<int>(index));
        return row;
    }
    return MailResourceCell::create(gathering, m_mail.get(), static_cast<int>(index));
}
