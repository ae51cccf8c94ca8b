// The main job's items: one line with the item table's size, the owned items of each bag page and
// the bag's count; then the first owned item bought once for gold against a scripted "item.buy"
// (its count, the gold and its new-goods mark before and after) and used once against a scripted
// "item.use" (its count before and after, its mark and the hint card the reply showed).

#include <cstdio>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "RunSteps.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRHints.h"
#include "controller/HVRToolController.h"
#include "model/HVRGlobalData.h"
#include "view/guiExt/FlyHint.h"

using namespace engine;

namespace {

int ownedOf(const HVRToolController* tools, const std::vector<int>& page) {
    int owned = 0;
    for (int id : page) {
        auto it = tools->toolMap.find(id);
        owned += it != tools->toolMap.end() && it->second && it->second->getCNT() > 0;
    }
    return owned;
}

// The text of the newest hint card on screen; empty when none shows.
std::string newestHint() {
    std::string text;
    if (Node* layer = FlyHint::hintLayer())
        for (Node* child : layer->getChildren())
            if (auto* card = dynamic_cast<FlyHint*>(child))
                if (card->getContentText()) text = card->getContentText()->getString();
    return text;
}

}  // namespace

void runItems(DevServer& server, float interval) {
    HVRToolController* tools = HVRToolController::getInstance();
    std::printf("items: table of %zu, owned on bag pages 1-4: %d %d %d %d, %d in the bag; ", tools->toolMap.size(),
                ownedOf(tools, tools->pageList1), ownedOf(tools, tools->pageList2), ownedOf(tools, tools->pageList3),
                ownedOf(tools, tools->pageList4), tools->getTotalCountInBag());

    int itemId = 0;
    for (const auto& [id, record] : tools->toolMap)
        if (record && record->getCNT() > 0 && !record->uuid.empty()) {
            itemId = id;
            break;
        }
    if (itemId == 0) {
        std::printf("none owned to use\n");
        return;
    }
    HVRToolInfo* item = tools->getToolInfoById(itemId);

    // One bought for 50 gold (the account has none: the server credits 1,000 by "push.pay" first);
    // the server answers with the new count and the gold left.
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    constexpr int kPrice = 50;
    if (player.gold < kPrice) {
        server.push({{"cmd", "push.pay"}, {"params", {{"gold", "1000"}}}});
        stepUntil(interval, [&] { return player.gold >= kPrice; });
    }
    const int owned = item->getCNT(), gold = player.gold;
    server.setReply("item.buy", {{"itemId", std::to_string(itemId)}, {"count", std::to_string(owned + 1)},
                                 {"remainGold", std::to_string(gold - kPrice)}});
    auto bought = std::make_shared<bool>(false);  // the callback may outlive this run
    const bool buySent = tools->buyTool(itemId, 1, CallFuncO::create([bought](Ref*) { *bought = true; }, nullptr),
                                        static_cast<float>(kPrice), false, false, "main job");
    if (buySent) stepUntil(interval, [&] { return *bought; });
    std::printf("bought %d once (%s): %d -> %d, gold %d -> %d, %s; ", itemId,
                !buySent ? "refused" : *bought ? "answered" : "not answered", owned, item->getCNT(), gold, player.gold,
                tools->isNewGoods(itemId) ? "marked new" : "not marked new");

    const int before = item->getCNT();
    server.setReply("item.use", {{"itemId", std::to_string(itemId)}, {"count", std::to_string(before - 1)}});
    const bool sent = tools->useTool(itemId, 1, true, true);
    if (sent) stepUntil(interval, [&] { return item->getCNT() != before; });
    const std::string hint = newestHint();
    const HVRHints* hints = HVRHints::current();
    const std::string shown = !hint.empty()                      ? "hint card \"" + hint + "\""
                              : hints && hints->inNewGuide() ? "no hint card in the tutorial"
                                                             : "no hint card";
    std::printf("used %d once (%s): %d -> %d, %s, %s\n", itemId, sent ? "sent" : "refused", before,
                item->getCNT(), tools->isNewGoods(itemId) ? "marked new" : "not marked new", shown.c_str());
}
