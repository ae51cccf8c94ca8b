#include "view/HVRDialogRows.h"

#include "view/dialog/IconDailyActivities/IconDailyActivities.h"

namespace {

using Kind = HVRDialogEntry::Kind;

}  // namespace

// The dialog registry's rows of view/dialog/IconDailyActivities/: its dialogs, views and cells, and their argument makers.
void iconDailyActivitiesDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    // The main screen's icon with the claimable activity rewards.
    entries.push_back({"IconDailyActivities", IconDailyActivities::kLayout, "", Kind::Node,
                       [] { return IconDailyActivities::create(); }, ""});
}
