#include "view/HVRDialogRows.h"

#include "view/dialog/task/HVRFiveStarTaskDlg.h"
#include "view/dialog/task/HVRTaskDlg.h"

namespace {

using hvr_dialog_rows::standIn;

}  // namespace

// The dialog registry's rows of view/dialog/task/: its dialogs, views and cells, and their argument makers.
void taskDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back(standIn("HVRTaskDlg", "the quests"));
    entries.push_back(standIn("HVRFiveStarTaskDlg", "the praise quests"));

    rows.makers.insert({
        // The rating push.
        {"HVRFiveStarTaskDlg", [](engine::Dictionary*) -> engine::Node* { return HVRFiveStarTaskDlg::create(); }},
    });
}
