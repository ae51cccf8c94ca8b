/*
 * Fills the dialog registry for the equipment screens. Each entry pairs a name and layout with a
 * factory that builds the screen from fixed sample arguments, while the makers build some of the
 * dialogs from a dictionary of arguments under the same names. The factories are only stored here
 * and run when the registry calls them. The sample helpers supply the objects that certain
 * factories need, and hand out the same object on every call.
 */
#include "view/HVRDialogRows.h"

#include "controller/HVREquipmentController.h"
#include "model/HVRDictReader.h"
#include "model/HVREquipSuitInfo.h"
#include "view/dialog/equip/AZEquipTakeOffView.h"
#include "view/dialog/equip/EquipAbilityCell.h"
#include "view/dialog/equip/EquipListCell.h"
#include "view/dialog/equip/EquipMaterialsPlugInRandomListCell.h"
#include "view/dialog/equip/EquipmentSetCell.h"
#include "view/dialog/equip/HVRBuyMaterialDlg.h"
#include "view/dialog/equip/HVREquipInfoDlg.h"
#include "view/dialog/equip/HVREquipInfoPromptDlg.h"
#include "view/dialog/equip/HVREquipListDlg.h"
#include "view/dialog/equip/HVREquipMaterialsBagDlg.h"
#include "view/dialog/equip/HVREquipMaterialsBagDlgCell.h"
#include "view/dialog/equip/HVREquipPutOnCell.h"
#include "view/dialog/equip/HVREquipPutOnDlg.h"
#include "view/dialog/equip/HVREquipmentInfoCell.h"
#include "view/dialog/equip/HVREquipSetDlg.h"
#include "view/dialog/equip/HVRMakeEquipCell.h"
#include "view/dialog/equip/HVRMakeEquipDlg.h"
#include "view/dialog/equip/HVRMaterialSynthesisCell.h"
#include "view/dialog/equip/HVRMaterialSynthesisDlg.h"
#include "view/dialog/equip/ResCell.h"

namespace {

using Kind = HVRDialogEntry::Kind;
using R = HVRDictReader;

// The suit a page row is made for.
HVREquipSuitInfo* sampleSuit() {
    // Static, so the pointer handed to the cell stays valid after the call; every caller shares
    // this one suit.
    static HVREquipSuitInfo suit;
    suit.id = 1;
    return &suit;
}

// The owned piece the piece rows are made for (no definition: nothing is drawn of it).
EQUIP_ON_INFO* samplePiece() {
    // The piece is entered in the controller's own map rather than kept in a local static like the
    // other samples, because some rows pass on only its uuid. Later calls find the same entry
    // again, and nothing here takes it out, so it stays among the owned pieces once a factory has
    // asked for it.
    EQUIP_ON_INFO& piece = HVREquipmentController::getInstance()->ownedEquips["registry-piece"];
    piece.uuid = "registry-piece";
    return &piece;
}

// A default part, shared by all calls. It exists because AZEquipTakeOffView::create returns null
// without a part.
HVREquipmentPartsInfo* samplePart() {
    static HVREquipmentPartsInfo part;
    return &part;
}

}  // namespace

// The dialog registry's rows of view/dialog/equip/: its dialogs, views and cells, and their argument makers.
// The hero-equipment forge's rows are in ForgeDialogRows.cpp.
void equipDialogRows(HVRDialogRows& rows) {
    // A reference, so the rows are appended to the caller's list, in the order written here.
    std::vector<HVRDialogEntry>& entries = rows.entries;
    // The workshop: suit view, recipe list, manufacture and material shop.
    entries.push_back({"HVREquipSetDlg", HVREquipSetDlg::kLayout, "", Kind::Dialog, [] { return HVREquipSetDlg::create(0); }, ""});
    // The suit is fetched inside the factory, so it is first built when the row is made, not when
    // it is registered.
    entries.push_back({"EquipmentSetCell", EquipmentSetCell::kLayout, "", Kind::Node,
                       [] { return EquipmentSetCell::create(sampleSuit()); }, ""});
    entries.push_back({"HVREquipListDlg", HVREquipListDlg::kLayout, "", Kind::Dialog, [] { return HVREquipListDlg::create(0); }, ""});
    entries.push_back({"EquipListCell", EquipListCell::kLayout, "", Kind::Node, [] { return EquipListCell::create(0, 0); }, ""});
    entries.push_back({"ResCell", ResCell::kLayout, "", Kind::Node, [] { return ResCell::create(7, 0, 1, false); }, ""});
    entries.push_back({"HVRMakeEquipDlg", HVRMakeEquipDlg::kLayout, "", Kind::Dialog, [] { return HVRMakeEquipDlg::create(0); }, ""});
    // The same layout constant goes into the entry and into the first field of the cell's
    // argument; change both together.
    entries.push_back({"HVRMakeEquipCell", HVRMakeEquipCell::kSlotLayout, "", Kind::Node,
                       [] {
                           return HVRMakeEquipCell::create({HVRMakeEquipCell::kSlotLayout, "1", "0", "button", "plus",
                                                            "material", "color", "m_select"});
                       },
                       ""});
    // Index 0 is an even line, so the sample cell shows no background.
    entries.push_back({"EquipAbilityCell", EquipAbilityCell::kLayout, "", Kind::Node,
                       [] { return EquipAbilityCell::create("", "", 0); }, ""});
    entries.push_back({"HVRBuyMaterialDlg", HVRBuyMaterialDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRBuyMaterialDlg::create(HVRBuyMaterialDlg::kMaterials); }, ""});
    entries.push_back({"EquipMaterialsPlugInRandomListCell", EquipMaterialsPlugInRandomListCell::kLayout, "", Kind::Node,
                       [] { return EquipMaterialsPlugInRandomListCell::create(19, 0, nullptr); }, ""});

    // The warehouse with the piece prompt, the details with their sockets, and the synthesis.
    entries.push_back({"HVREquipMaterialsBagDlg", HVREquipMaterialsBagDlg::kLayout, "", Kind::Dialog,
                       [] { return HVREquipMaterialsBagDlg::create(-1); }, ""});
    // The filler kind is used with a null item, so this row needs no owned piece.
    entries.push_back({"HVREquipMaterialsBagDlgCell", HVREquipMaterialsBagDlgCell::kLayout, "", Kind::Node,
                       [] { return HVREquipMaterialsBagDlgCell::create(HVREquipMaterialsBagDlg::kFiller, nullptr, 1, -1); }, ""});
    // The argument is evaluated before create runs, so the sample piece is already in the
    // controller's map when the dialog receives its uuid.
    entries.push_back({"HVREquipInfoPromptDlg", HVREquipInfoPromptDlg::kLayout, "", Kind::Dialog,
                       [] { return HVREquipInfoPromptDlg::create(samplePiece()->uuid, 0); }, ""});
    entries.push_back({"HVREquipInfoDlg", HVREquipInfoDlg::kLayout, "", Kind::Dialog,
                       [] { return HVREquipInfoDlg::create(samplePiece()->uuid); }, ""});
    // Built without a piece, unlike the two prompt and detail dialogs above, which are given the
    // sample's uuid.
    entries.push_back({"HVREquipmentInfoCell", HVREquipmentInfoCell::kLayout, "", Kind::Node,
                       [] { return HVREquipmentInfoCell::create(nullptr); }, ""});
    // Both arguments must be non-null or no panel is made. setIndex is not called, so the arrow
    // keeps its place from the layout, and the remove button depends on the player's gold at that
    // moment.
    entries.push_back({"AZEquipTakeOffView", AZEquipTakeOffView::kLayout, "", Kind::Node,
                       [] { return AZEquipTakeOffView::create(samplePiece(), samplePart()); }, ""});
    // Takes the piece itself rather than its uuid, and is registered as a node, not as a dialog.
    entries.push_back({"HVREquipPutOnDlg", HVREquipPutOnDlg::kLayout, "", Kind::Node,
                       [] { return HVREquipPutOnDlg::create(samplePiece()); }, ""});
    // The empty braces pass a default-built argument, so the cell is made with no real data.
    entries.push_back({"HVREquipPutOnCell", HVREquipPutOnCell::kLayout, "", Kind::Node,
                       [] { return HVREquipPutOnCell::create({}); }, ""});
    entries.push_back({"HVRMaterialSynthesisDlg", HVRMaterialSynthesisDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRMaterialSynthesisDlg::create(7, 0); }, ""});
    entries.push_back({"HVRMaterialSynthesisCell", HVRMaterialSynthesisCell::kLayout, "", Kind::Node,
                       [] { return HVRMaterialSynthesisCell::create(0, nullptr); }, ""});

    // Keys must match the entry names above. Inserting keeps a maker already registered under the
    // same name instead of replacing it. Screens without a maker here, such as HVREquipInfoDlg,
    // have just their sample factory in this list.
    rows.makers.insert({
        // The warehouse: "siteFilter" (below 0 every piece).
        {"HVREquipMaterialsBagDlg",
         [](engine::Dictionary* args) -> engine::Node* {
             // Presence is tested first so that a missing filter becomes -1, every piece, while a
             // given 0 is passed on as 0. The other makers read their number without such a test.
             return HVREquipMaterialsBagDlg::create(R::hasValue(args, "siteFilter") ? R::getInt(args, "siteFilter") : -1);
         }},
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
