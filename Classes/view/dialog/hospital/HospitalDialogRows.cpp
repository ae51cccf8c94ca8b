#include "view/HVRDialogRows.h"

#include "model/HVRFunBuildInfo.h"
#include "view/dialog/hospital/HVRFireSoldierDlg.h"
#include "view/dialog/hospital/HVRHospitalDlg.h"
#include "view/dialog/hospital/HealthingView.h"

namespace {

using Kind = HVRDialogEntry::Kind;

}  // namespace

// The dialog registry's rows of view/dialog/hospital/: its dialogs, views and cells, and their argument makers.
void hospitalDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    // The hospital, its rows, the healing view and the dismissal, for soldier type 107001.
    entries.push_back({"HVRHospitalDlg", HVRHospitalDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRHospitalDlg::create(HVRFunBuildInfo()); }, ""});
    entries.push_back({"HVRHospitalCell", HVRHospitalCell::kLayout, "", Kind::Node,
                       [] { return HVRHospitalCell::create("107001", 411000001); }, ""});
    entries.push_back({"HealthingView", HealthingView::kLayout, "", Kind::Dialog,
                       [] { return HealthingView::create(411000001); }, ""});
    entries.push_back({"HVRFireSoldierDlg", HVRFireSoldierDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRFireSoldierDlg::create("107001"); }, ""});
}
