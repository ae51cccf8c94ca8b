#include "view/HVRDialogRows.h"

#include "view/dialog/Christmas/ChristmasAndNewYearView.h"

namespace {

using hvr_dialog_rows::standIn;

}  // namespace

// The dialog registry's rows of view/dialog/Christmas/: its dialogs, views and cells, and their argument makers.
void christmasDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back(standIn("ChristmasAndNewYearView", "the Christmas event"));
    entries.push_back(standIn("ChristmasDailyRwdView", "the seven-day sign-in"));
}
