#include "view/HVRDialogRows.h"

#include "view/dialog/equip/HVREQUMBagPopUpDlg.h"
#include "view/dialog/equip/HVREquipCombineDlg.h"
#include "view/dialog/equip/HVREquipDisassembleDlg.h"
#include "view/dialog/equip/HVREquipForgeDlg.h"
#include "view/dialog/equip/HVREquipForgeListCell.h"
#include "view/dialog/equip/HVREquipForgeListDlg.h"
#include "view/dialog/equip/HVREquipForgeCategoryDlg.h"
#include "view/dialog/equip/HVREquipForgeStorageDlg.h"

namespace {

using hvr_dialog_rows::standIn;
using Kind = HVRDialogEntry::Kind;

}  // namespace

// The dialog registry's rows of the hero-equipment forge in view/dialog/equip/: the bag pop-up,
// the forge, its storage and their dialogs, views and cells.
void forgeDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back({"HVREQUMBagPopUpDlg", HVREQUMBagPopUpDlg::kLayout, "", Kind::Dialog,
                       [] { return HVREQUMBagPopUpDlg::create(1, "300001"); }, ""});
    entries.push_back({"HVREquipForgeDlg", HVREquipForgeDlg::kLayout, "line", Kind::Dialog,
                       [] { return HVREquipForgeDlg::create("1100100", true, false); }, ""});
    entries.push_back({"HVREquipForgeListDlg", HVREquipForgeListDlg::kLayout, "", Kind::Dialog,
                       [] { return HVREquipForgeListDlg::create(0); }, ""});
    entries.push_back({"HVREquipForgeListCell", HVREquipForgeListCell::kLayout, "", Kind::Node,
                       [] { return HVREquipForgeListCell::create("1100100", 0); }, ""});
    entries.push_back({"HVREquipCombineDlg", HVREquipCombineDlg::kLayout, "glow", Kind::Dialog,
                       [] { return HVREquipCombineDlg::create("4010001", 1); }, ""});
    entries.push_back(standIn("HVREquipDisassembleDlg", "the equipment forge"));
    entries.push_back({"HVREquipForgeCategoryDlg", HVREquipForgeCategoryDlg::kLayout, "nothing", Kind::Dialog,
                       [] { return HVREquipForgeCategoryDlg::create(); }, ""});
    entries.push_back({"HVREquipForgeCategoryCell", HVREquipForgeCategoryCell::kLayout, "", Kind::Node,
                       [] { return HVREquipForgeCategoryCell::create("3"); }, ""});
    entries.push_back({"HVREquipForgeCategoryAniNode", HVREquipForgeCategoryCell::kLayout, "", Kind::Node,
                       [] { return HVREquipForgeCategoryAniNode::create("3"); }, ""});
    entries.push_back(standIn("HVREquipForgeStorageDlg", "the equipment"));
}
