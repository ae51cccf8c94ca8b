/*
 * Appends the rescue entries to the dialog registry, each with a name, a layout, a kind and a
 * maker. The makers are lambdas, so nothing is created while the rows are added, only when one is
 * called. A view without a layout gets an omitted row with the reason.
 */
#include "view/HVRDialogRows.h"

#include "model/HVRRecordHelpers.h"
#include "view/dialog/rescue/ExploreCell.h"
#include "view/dialog/rescue/ExploreQuestDetailCell.h"
#include "view/dialog/rescue/ExploreQuestDetailView.h"
#include "view/dialog/rescue/HVRExploreQuestDlg.h"
#include "view/dialog/rescue/HVRRescueDlg.h"
#include "view/dialog/rescue/HVRRescueRewardDlg.h"

namespace {

using Kind = HVRDialogEntry::Kind;
using hvr_dialog_rows::omitted;

}  // namespace

// The dialog registry's rows of view/dialog/rescue/: its dialogs, views and cells, and their argument makers.
void rescueDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    // What the rescue helicopter opens.
    entries.push_back({"HVRRescueDlg", HVRRescueDlg::kLayout, "", Kind::Dialog, [] { return HVRRescueDlg::create(); }, ""});
    entries.push_back({"HVRExploreQuestDlg", HVRExploreQuestDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRExploreQuestDlg::create(); }, ""});
    // Registered as a node because the class derives from CCIFTouchNode. Calling this maker runs
    // initGoods(), which credits the rewards the helicopter controller holds at that moment.
    entries.push_back({"HVRRescueRewardDlg", HVRRescueRewardDlg::kLayout, "", Kind::Node,
                       [] { return HVRRescueRewardDlg::create(); }, ""});
    // The cells take arguments, so their makers supply fixed ones.
    entries.push_back({"ExploreCell", ExploreCell::kLayout, "", Kind::Node,
                       [] { return ExploreCell::create(HVRRecordHelpers::dbItem("t-1"), nullptr, 0); }, ""});
    entries.push_back({"ExploreQuestDetailCell", ExploreQuestDetailCell::kLayout, "", Kind::Node,
                       [] { return ExploreQuestDetailCell::create("wood", 100); }, ""});
    entries.push_back(omitted("ExploreQuestDetailView", "built in code: the reward table of an unfolded explore row"));
}
