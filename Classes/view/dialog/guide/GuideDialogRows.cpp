#include "view/HVRDialogRows.h"

#include "view/dialog/guide/HVRForeGuideDlg.h"

namespace {

using Kind = HVRDialogEntry::Kind;

}  // namespace

// The dialog registry's rows of view/dialog/guide/: its dialogs, views and cells, and their argument makers.
void guideDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    // The forecast guide's card, for an entry the database does not hold here.
    entries.push_back({"HVRForeGuideDlg", HVRForeGuideDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRForeGuideDlg::create("11000000"); }, ""});
}
