#include "view/HVRDialogRows.h"

#include "view/dialog/vip/HVRUserUpgradeDlg.h"
#include "view/dialog/vip/VipDetailView.h"

namespace {

using hvr_dialog_rows::standIn;

}  // namespace

// The dialog registry's rows of view/dialog/vip/: its dialogs, views and cells, and their argument makers.
void vipDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back(standIn("HVRUserUpgradeDlg", "the player profile"));
    entries.push_back(standIn("VipDetailView", "the player profile and VIP"));
}
