#include "view/HVRDialogRows.h"

#include "model/HVRDictReader.h"
#include "model/HVREquipSuitInfo.h"
#include "view/dialog/equip/EquipAbilityCell.h"
#include "view/dialog/equip/EquipListCell.h"
#include "view/dialog/equip/EquipMaterialsPlugInRandomListCell.h"
#include "view/dialog/equip/EquipmentSetCell.h"
#include "view/dialog/equip/HVRBuyMaterialDlg.h"
#include "view/dialog/equip/HVREquipDisassembleDlg.h"
#include "view/dialog/equip/HVREquipForgeCategoryDlg.h"
#include "view/dialog/equip/HVREquipForgeStorageDlg.h"
#include "view/dialog/equip/HVREquipListDlg.h"
#include "view/dialog/equip/HVREquipSetDlg.h"
#include "view/dialog/equip/HVRMakeEquipCell.h"
#include "view/dialog/equip/HVRMakeEquipDlg.h"
#include "view/dialog/equip/ResCell.h"

namespace {

using hvr_dialog_rows::standIn;
using Kind = HVRDialogEntry::Kind;
using R = HVRDictReader;

// The suit a page row is made for.
HVREquipSuitInfo* sampleSuit() {
    static HVREquipSuitInfo suit;
    suit.id = 1;
    return &suit;
}

}  // namespace

// The dialog registry's rows of view/dialog/equip/: its dialogs, views and cells, and their argument makers.
void equipDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back(standIn("HVREquipDisassembleDlg", "the equipment forge"));
    entries.push_back(standIn("HVREquipForgeCategoryDlg", "the equipment"));
    entries.push_back(standIn("HVREquipForgeStorageDlg", "the equipment"));
    // The workshop: suit view, recipe list, manufacture and material shop.
    entries.push_back({"HVREquipSetDlg", HVREquipSetDlg::kLayout, "", Kind::Dialog, [] { return HVREquipSetDlg::create(0); }, ""});
    entries.push_back({"EquipmentSetCell", EquipmentSetCell::kLayout, "", Kind::Node,
                       [] { return EquipmentSetCell::create(sampleSuit()); }, ""});
    entries.push_back({"HVREquipListDlg", HVREquipListDlg::kLayout, "", Kind::Dialog, [] { return HVREquipListDlg::create(0); }, ""});
    entries.push_back({"EquipListCell", EquipListCell::kLayout, "", Kind::Node, [] { return EquipListCell::create(0, 0); }, ""});
    entries.push_back({"ResCell", ResCell::kLayout, "", Kind::Node, [] { return ResCell::create(7, 0, 1, false); }, ""});
    entries.push_back({"HVRMakeEquipDlg", HVRMakeEquipDlg::kLayout, "", Kind::Dialog, [] { return HVRMakeEquipDlg::create(0); }, ""});
    entries.push_back({"HVRMakeEquipCell", HVRMakeEquipCell::kSlotLayout, "", Kind::Node,
                       [] {
                           return HVRMakeEquipCell::create({HVRMakeEquipCell::kSlotLayout, "1", "0", "button", "plus",
                                                            "material", "color", "m_select"});
                       },
                       ""});
    entries.push_back({"EquipAbilityCell", EquipAbilityCell::kLayout, "", Kind::Node,
                       [] { return EquipAbilityCell::create("", "", 0); }, ""});
    entries.push_back({"HVRBuyMaterialDlg", HVRBuyMaterialDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRBuyMaterialDlg::create(HVRBuyMaterialDlg::kMaterials); }, ""});
    entries.push_back({"EquipMaterialsPlugInRandomListCell", EquipMaterialsPlugInRandomListCell::kLayout, "", Kind::Node,
                       [] { return EquipMaterialsPlugInRandomListCell::create(19, 0, nullptr); }, ""});

    rows.makers.insert({
        // The workshop's entry screen: "value", handed to the speed-up dialog.
        {"HVREquipSetDlg", [](engine::Dictionary* args) -> engine::Node* { return HVREquipSetDlg::create(R::getInt(args, "value")); }},
        // A suit's recipe list: "suitId".
        {"HVREquipListDlg", [](engine::Dictionary* args) -> engine::Node* { return HVREquipListDlg::create(R::getInt(args, "suitId")); }},
        // A piece's manufacture: "pieceId".
        {"HVRMakeEquipDlg", [](engine::Dictionary* args) -> engine::Node* { return HVRMakeEquipDlg::create(R::getInt(args, "pieceId")); }},
        // The material shop: "kind" (19 materials, 20 parts).
        {"HVRBuyMaterialDlg", [](engine::Dictionary* args) -> engine::Node* { return HVRBuyMaterialDlg::create(R::getInt(args, "kind")); }},
    });
}
