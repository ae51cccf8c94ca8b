#include "view/HVRDialogRows.h"

#include "view/dialog/mail/DetectArmyCell.h"
#include "view/dialog/mail/HVRMailViewDlg.h"
#include "view/dialog/mail/MailWritePopUpView.h"

namespace {

using Kind = HVRDialogEntry::Kind;
using hvr_dialog_rows::standIn;

}  // namespace

// The dialog registry's rows of view/dialog/mail/: its dialogs, views and cells, and their argument makers.
void mailDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back(standIn("HVRMailViewDlg", "the mail box"));
    entries.push_back(standIn("MailWritePopUpView", "the mail box"));
    // A row of the watchtower's detail.
    entries.push_back({"DetectArmyCell", DetectArmyCell::kLayout, "", Kind::Node,
                       [] { return DetectArmyCell::create("107001", 1, 10, false, ""); }, ""});
}
