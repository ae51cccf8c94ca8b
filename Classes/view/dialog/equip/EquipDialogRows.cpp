#include "view/HVRDialogRows.h"

#include "view/dialog/equip/HVREquipDisassembleDlg.h"
#include "view/dialog/equip/HVREquipForgeCategoryDlg.h"
#include "view/dialog/equip/HVREquipForgeStorageDlg.h"

namespace {

using hvr_dialog_rows::standIn;

}  // namespace

// The dialog registry's rows of view/dialog/equip/: its dialogs, views and cells, and their argument makers.
void equipDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back(standIn("HVREquipDisassembleDlg", "the equipment forge"));
    entries.push_back(standIn("HVREquipForgeCategoryDlg", "the equipment"));
    entries.push_back(standIn("HVREquipForgeStorageDlg", "the equipment"));
}
