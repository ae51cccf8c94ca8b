#include "view/HVRDialogRows.h"

#include "model/HVRArmyInfo.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/soldier/HVRProduceSoldierDlg.h"
#include "view/dialog/soldier/HVRProduceSoldierDlgNew.h"
#include "view/dialog/soldier/HVRSoldierInfoDlg.h"

namespace {

using Kind = HVRDialogEntry::Kind;

}  // namespace

// The dialog registry's rows of view/dialog/soldier/: its dialogs, views and cells, and their argument makers.
void soldierDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    // What the building ring's training buttons open, made as the ring makes them.
    entries.push_back({"HVRProduceSoldierDlg", HVRProduceSoldierDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRProduceSoldierDlg::create(416000007, 0, false); }, ""});
    entries.push_back({"HVRProduceSoldierDlgNew", HVRProduceSoldierDlgNew::kLayout, "", Kind::Dialog,
                       [] { return HVRProduceSoldierDlgNew::create(423000006, 5, true); }, ""});
    // A unit's information and dismissal, for a soldier type of the barracks.
    entries.push_back({"HVRSoldierInfoDlg", HVRSoldierInfoDlg::kLayout, "", Kind::Dialog,
                       [] {
                           HVRArmyInfo& unit = HVRGlobalData::shared()->soldiers["107001"];
                           unit.id = "107001";
                           return HVRSoldierInfoDlg::create(&unit, 423000006);
                       },
                       ""});
}
