// The main job's gift contents, on one line: the first limited sale of the gold store opened in
// its contents list, with its gold and each entry's id and count in the shown order.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabelBMFont.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRGoldExchangeItem.h"
#include "view/dialog/exchange/GoldExchangeMoreListView.h"

using namespace engine;

namespace {

HVRGoldExchangeItem* firstSale() {
    for (const auto& [id, offer] : HVRGlobalData::shared()->goldExchange)
        if (offer && offer->type == HVRGoldExchangeItem::kTypeLimitedSale) return offer.get();
    return nullptr;
}

}  // namespace

void runGiftContents(float interval) {
    HVRGoldExchangeItem* sale = firstSale();
    if (!sale) {
        std::printf("gift contents: no sale\n");
        return;
    }
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    GoldExchangeMoreListView* list = GoldExchangeMoreListView::create(std::atoi(sale->id.c_str()), 0);
    if (!list) {
        std::printf("gift contents: sale %s not opened\n", sale->id.c_str());
        return;
    }
    dialogs->addDialog(list, false, true);
    Director::getInstance()->mainLoop(interval);
    std::string entries;
    for (GoldExchangeMoreListCell* entry : list->getEntries()) {
        entries += entries.empty() ? "" : ", ";
        entries += std::to_string(entry->getEntryId()) + " x " + std::to_string(entry->getCount());
    }
    std::printf("gift contents of sale %s: %s gold, %s\n", sale->id.c_str(),
                list->getGoldNumText() ? list->getGoldNumText()->getString().c_str() : "?",
                entries.empty() ? "no entries" : entries.c_str());
    dialogs->removeAllDialog();
    Director::getInstance()->mainLoop(interval);
}
