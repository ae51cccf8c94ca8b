// The main job's gift contents, on one line: the first limited sale of the gold store (when the
// store lists none, the development server is scripted to add one to "exchange.info") opened in
// its contents list, with its gold and each entry's id and count in the shown order.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "DevServer.h"
#include "Engine.h"
#include "Ext/GUI/HVRLabelBMFont.h"
#include "command/EventCommands.h"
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

void runGiftContents(DevServer& server, float interval) {
    if (!firstSale()) {
        nlohmann::json packs = nlohmann::json::array();
        for (const auto& [id, offer] : HVRGlobalData::shared()->goldExchange)
            if (offer)
                packs.push_back({{"id", offer->id}, {"type", offer->type}, {"gold_doller", offer->goldDoller},
                                 {"dollar", offer->dollar}, {"product_id", offer->productId}, {"price", offer->price}});
        packs.push_back({{"id", "9003"}, {"type", "3"}, {"gold_doller", "2500"}, {"dollar", "4.99"},
                         {"product_id", "gift_1"}, {"price", "20"}, {"popup", "9"}, {"bought", "0"},
                         {"item", "200001;2|1;50000|200002;1"}, {"popup_image", "1"}});
        server.setReply("exchange.info", {{"exchange", packs}});
        (new GoldExchangeInfoCommand())->sendAndRelease();
        for (int i = 0; i < 3000 && !firstSale(); ++i) {
            Director::getInstance()->mainLoop(interval);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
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
