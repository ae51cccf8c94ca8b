#include "view/HVRDialogRows.h"

#include "view/dialog/vip/HVRUserUpgradeDlg.h"
#include "view/dialog/vip/VipDetailView.h"
#include "view/dialog/vip/VipEffectCell.h"

namespace {

using hvr_dialog_rows::omitted;
using Kind = HVRDialogEntry::Kind;

}  // namespace

// The dialog registry's rows of view/dialog/vip/: its dialogs, views and cells, and their argument makers.
void vipDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    // The level-up popup the notices open on "PlayerLevelup".
    entries.push_back({"HVRUserUpgradeDlg", HVRUserUpgradeDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRUserUpgradeDlg::create(); }, ""});
    // The VIP screen, one of its pages and one effect row.
    entries.push_back({"VipDetailView", VipDetailView::kLayout, "", Kind::Dialog, [] { return VipDetailView::create(); },
                       ""});
    entries.push_back(omitted("VipDetailCell", "built in code: a page of VipEffectCell rows inside VipDetailView"));
    entries.push_back({"VipEffectCell", VipEffectCell::kLayout, "", Kind::Node,
                       [] { return VipEffectCell::create("troop", 0, "troop", 5); }, ""});
}
