#include "view/HVRDialogRows.h"

#include "view/dialog/IconDailyActivities/IconDailyActivities.h"

namespace {

using hvr_dialog_rows::standIn;

}  // namespace

// The dialog registry's rows of view/dialog/IconDailyActivities/: its dialogs, views and cells, and their argument makers.
void iconDailyActivitiesDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back(standIn("IconDailyActivities", "the daily activities"));
}
