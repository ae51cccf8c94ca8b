/*
 * Fills the registry with one entry per forge dialog or cell, pairing a name and a layout with a
 * lambda that builds a sample of the class. Appending an entry builds nothing, since the lambdas
 * capture nothing and run when a reader of the registry calls them. The sample arguments are
 * literals, so each lambda can be called on its own and in any order. The entries follow one
 * another in the vector in the order of the calls below.
 */
#include "view/HVRDialogRows.h"

#include "view/dialog/equip/HVREQUMBagPopUpDlg.h"
#include "view/dialog/equip/HVREquipAnalysisAllDlg.h"
#include "view/dialog/equip/HVREquipCombineDlg.h"
#include "view/dialog/equip/HVREquipDisassembleDlg.h"
#include "view/dialog/equip/HVREquipForgeDlg.h"
#include "view/dialog/equip/HVREquipForgeListCell.h"
#include "view/dialog/equip/HVREquipForgeListDlg.h"
#include "view/dialog/equip/HVREquipForgeCategoryDlg.h"
#include "view/dialog/equip/HVREquipForgeStorageDlg.h"

namespace {

using Kind = HVRDialogEntry::Kind;

}  // namespace

// The dialog registry's rows of the hero-equipment forge in view/dialog/equip/: the bag pop-up,
// the forge, its storage and their dialogs, views and cells.
void forgeDialogRows(HVRDialogRows& rows) {
    // A reference, so the entries land in the caller's registry; a copy here would be lost on
    // return.
    std::vector<HVRDialogEntry>& entries = rows.entries;
    // The two arguments are the post and the hero id, here post 1, the lowest of the range 1 to 6.
    entries.push_back({"HVREQUMBagPopUpDlg", HVREQUMBagPopUpDlg::kLayout, "", Kind::Dialog,
                       [] { return HVREQUMBagPopUpDlg::create(1, "300001"); }, ""});
    entries.push_back({"HVREquipForgeDlg", HVREquipForgeDlg::kLayout, "line", Kind::Dialog,
                       [] { return HVREquipForgeDlg::create("1100100", true, false); }, ""});
    entries.push_back({"HVREquipForgeListDlg", HVREquipForgeListDlg::kLayout, "", Kind::Dialog,
                       [] { return HVREquipForgeListDlg::create(0); }, ""});
    entries.push_back({"HVREquipForgeListCell", HVREquipForgeListCell::kLayout, "", Kind::Node,
                       [] { return HVREquipForgeListCell::create("1100100", 0); }, ""});
    // The item id ends in the digit of the quality passed beside it (1), the pairing that
    // HVREquipCombineDlg::chooseQuality keeps. "glow" is also the timeline that the dialog's init
    // starts last.
    entries.push_back({"HVREquipCombineDlg", HVREquipCombineDlg::kLayout, "glow", Kind::Dialog,
                       [] { return HVREquipCombineDlg::create("4010001", 1); }, ""});
    entries.push_back({"HVREquipDisassembleDlg", HVREquipDisassembleDlg::kLayout, "", Kind::Dialog,
                       [] { return HVREquipDisassembleDlg::create(false, "p-1", nullptr); }, ""});
    entries.push_back({"HVREquipDisassembleCell", HVREquipDisassembleCell::kLayout, "", Kind::Node,
                       [] { return HVREquipDisassembleCell::create("4010001:3"); }, ""});
    entries.push_back({"HVREquipAnalysisAllDlg", HVREquipAnalysisAllDlg::kLayout, "", Kind::Dialog,
                       [] { return HVREquipAnalysisAllDlg::create(); }, ""});
    entries.push_back({"HVREquipForgeCategoryDlg", HVREquipForgeCategoryDlg::kLayout, "nothing", Kind::Dialog,
                       [] { return HVREquipForgeCategoryDlg::create(); }, ""});
    entries.push_back({"HVREquipForgeCategoryCell", HVREquipForgeCategoryCell::kLayout, "", Kind::Node,
                       [] { return HVREquipForgeCategoryCell::create("3"); }, ""});
    // Registered under its own name but with the layout of HVREquipForgeCategoryCell, so a change
    // of that layout's constant reaches both entries.
    entries.push_back({"HVREquipForgeCategoryAniNode", HVREquipForgeCategoryCell::kLayout, "", Kind::Node,
                       [] { return HVREquipForgeCategoryAniNode::create("3"); }, ""});
    entries.push_back({"HVREquipForgeStorageDlg", HVREquipForgeStorageDlg::kLayout, "", Kind::Dialog,
                       [] { return HVREquipForgeStorageDlg::create(); }, ""});
    entries.push_back({"HVREquipForgeStorageCell", HVREquipForgeStorageCell::kLayout, "", Kind::Node,
                       [] {
                           // This cell's create takes no data, so the sample is filled in a second
                           // step. The check keeps setData from being called on a failed create,
                           // and the null is then returned as it is.
                           HVREquipForgeStorageCell* cell = HVREquipForgeStorageCell::create();
                           if (cell) cell->setData("4010001:4010002:");
                           return cell;
                       },
                       ""});
    entries.push_back(hvr_dialog_rows::omitted("HVREquipForgeStoragePanel", "a panel without a layout of its own, opened with the storage"));
}
