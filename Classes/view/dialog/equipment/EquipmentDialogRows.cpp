#include "view/HVRDialogRows.h"

#include "model/HVRDictReader.h"
#include "view/dialog/equipment/HVREquipMaterialCell.h"
#include "view/dialog/equipment/HVREquipShowInfoDlg.h"

namespace {

using Kind = HVRDialogEntry::Kind;

}  // namespace

// The dialog registry's rows of view/dialog/equipment/: its dialogs, views and cells, and their argument makers.
void equipmentDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    // The hero-equipment forge's material cell and obtained-equipment pop-up.
    entries.push_back({"HVREquipMaterialCell", HVREquipMaterialCell::kLayout, "", Kind::Node,
                       [] { return HVREquipMaterialCell::create("300010", 2, 4); }, ""});
    entries.push_back({"HVREquipShowInfoDlg", HVREquipShowInfoDlg::kLayout, "", Kind::Dialog,
                       [] { return HVREquipShowInfoDlg::create(""); }, ""});

    using R = HVRDictReader;
    rows.makers.insert({
        // A hero-equipment piece's pop-up: "uuid".
        {"HVREquipShowInfoDlg", [](engine::Dictionary* args) -> engine::Node* {
             return HVREquipShowInfoDlg::create(R::getString(args, "uuid"));
         }},
    });
}
