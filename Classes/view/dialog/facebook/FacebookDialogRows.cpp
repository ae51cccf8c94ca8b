#include "view/HVRDialogRows.h"

#include "view/dialog/facebook/FacebookInviteView.h"

namespace {

using hvr_dialog_rows::standIn;

}  // namespace

// The dialog registry's rows of view/dialog/facebook/: its dialogs, views and cells, and their argument makers.
void facebookDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back(standIn("BaoZangView", "the social networks"));
    entries.push_back(standIn("FacebookInviteView", "the social-network invitations"));
}
