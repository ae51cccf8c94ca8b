#include "view/HVRDialogRows.h"

#include "model/HVRDictReader.h"
#include "view/dialog/storeAndBag/HVRBatchBuyItemDlg.h"
#include "view/dialog/storeAndBag/HVRBatchItemCell.h"
#include "view/dialog/storeAndBag/HVREQUMBagPanle.h"
#include "view/dialog/storeAndBag/HVRStoreBagPanle.h"
#include "view/dialog/storeAndBag/HVRStoreDlg.h"
#include "view/dialog/storeAndBag/HVRStoreMallPanle.h"

namespace {

using Kind = HVRDialogEntry::Kind;

}  // namespace

// The dialog registry's rows of view/dialog/storeAndBag/: its dialogs, views and cells, and their argument makers.
void storeAndBagDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back({"HVRStoreDlg", HVRStoreDlg::kLayout, "", Kind::Dialog, [] { return HVRStoreDlg::create(-1, -1); }, ""});
    entries.push_back({"HVRStoreMallPanle", HVRStoreMallPanle::kLayout, "", Kind::Node,
                       [] { return HVRStoreMallPanle::create(-1); }, ""});
    entries.push_back({"StoreMallCell", StoreMallCell::kLayout, "", Kind::Node,
                       [] { return StoreMallCell::create(200001, -1, nullptr); }, ""});
    entries.push_back({"HVRStoreBagPanle", HVRStoreBagPanle::kLayout, "", Kind::Node,
                       [] { return HVRStoreBagPanle::create(); }, ""});
    entries.push_back({"StoreBagCell", StoreBagCell::kLayout, "", Kind::Node,
                       [] { return StoreBagCell::create("200001:", nullptr); }, ""});
    entries.push_back({"StoreBagEffect", StoreBagEffect::kLayout, "", Kind::Node,
                       [] { return StoreBagEffect::create(); }, ""});
    entries.push_back({"HVREQUMBagPanle", "EQUMBagView", "", Kind::Node,
                       [] { return HVREQUMBagPanle::create(1, 1, "", nullptr); }, ""});
    entries.push_back({"EQUMBagCell", EQUMBagCell::layoutOf(0), "", Kind::Node,
                       [] { return EQUMBagCell::create("-1:-1:-1:-1", nullptr, 0, ""); }, ""});
    entries.push_back({"EQUMBagEffect", StoreBagEffect::kLayout, "", Kind::Node,
                       [] { return EQUMBagEffect::create(); }, ""});
    // The batch purchase of an item requirement row (five needed, two bundles of the row's item
    // when the database sells it), and one of its bundle rows.
    entries.push_back({"HVRBatchBuyItemDlg", HVRBatchBuyItemDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRBatchBuyItemDlg::create(200032, 5); }, ""});
    entries.push_back({"HVRBatchItemCell", HVRBatchItemCell::kLayout, "", Kind::Node,
                       [] { return HVRBatchItemCell::create(200032, 10, 900); }, ""});

    using R = HVRDictReader;
    rows.makers.insert({
        // The store window: "storeType" (0 the store, 1 the item bag), "resourceFilter" (-1 when missing).
        {"HVRStoreDlg", [](engine::Dictionary* args) -> engine::Node* {
             return HVRStoreDlg::create(R::getInt(args, "storeType"),
                                        R::has(args, "resourceFilter") ? R::getInt(args, "resourceFilter") : -1);
         }},
        // The batch purchase of an item: "itemId", "countNeeded".
        {"HVRBatchBuyItemDlg", [](engine::Dictionary* args) -> engine::Node* {
             return HVRBatchBuyItemDlg::create(R::getInt(args, "itemId"),
                                               R::getInt(args, "countNeeded"));
         }},
    });
}
