#include "view/HVRDialogRows.h"

namespace {

using hvr_dialog_rows::standIn;

}  // namespace

// The dialog registry's rows of view/dialog/goldmine/: its dialogs, views and cells, and their argument makers.
void goldmineDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back(standIn("HVRGoldMineDlg", "the gold mine"));
    entries.push_back(standIn("HVRGoldMineFriendListDlg", "the friends' gold mine"));
}
