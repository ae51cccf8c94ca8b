#include "view/HVRDialogRows.h"

#include "view/dialog/equip/HVREQUMBagPopUpDlg.h"
#include "view/dialog/equip/HVREquipDisassembleDlg.h"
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
    entries.push_back(standIn("HVREquipDisassembleDlg", "the equipment forge"));
    entries.push_back(standIn("HVREquipForgeCategoryDlg", "the equipment"));
    entries.push_back(standIn("HVREquipForgeStorageDlg", "the equipment"));
}
