#include "view/HVRDialogRows.h"

#include "view/dialog/city/HVRChangeCastleColorDlg.h"
#include "view/dialog/city/HVRShowSelectGroupDlg.h"

namespace {

using Kind = HVRDialogEntry::Kind;

}  // namespace

// The dialog registry's rows of view/dialog/city/: its dialogs, views and cells, and their argument makers.
void cityDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    // The castle-colour picker the city opens for a castle-colour item.
    entries.push_back({"HVRChangeCastleColorDlg", HVRChangeCastleColorDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRChangeCastleColorDlg::create(0); }, ""});
    // The faction choice the city can open as a pop-up.
    entries.push_back({"HVRShowSelectGroupDlg", HVRShowSelectGroupDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRShowSelectGroupDlg::create(); }, ""});
}
