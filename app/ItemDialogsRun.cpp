// The main job's item dialogs: one line with the first owned item bought twice through the buy
// confirmation (count preset to 2, the second question answered, "item.buy" scripted, the dialog's
// wait and close) and then used in numbers through the count selector (two units, "item.use"
// scripted): the counts before and after. A second line opens the speed-up selection of the city's
// upgrade queue with two speed-ups handed over by the server and names the item and count chosen.

#include <cstdlib>
#include <cstdio>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "RunSteps.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRToolController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRToolInfo.h"
#include "model/HVRQueueInfo.h"
#include "view/dialog/HVRPropSpeedupDlg.h"
#include "view/dialog/HVRStoreBuyConfirmDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/ToolNumSelectView.h"

using namespace engine;

namespace {

// The speed-up selection of the first building queue with a job running.
void printSpeedUpSelection(DevServer& server, float interval) {
    HVRGlobalData* data = HVRGlobalData::shared();
    const HVRQueueInfo* upgrade = nullptr;
    for (const auto& [qid, queue] : data->queues)
        if (queue.type == HVRQueueInfo::kTypeBuilding && queue.finishSeconds() > data->getWorldTime() &&
            !queue.key.empty()) {
            upgrade = &queue;
            break;
        }
    if (!upgrade) {
        std::printf("speed-up selection: no upgrade under way; ");
        return;
    }
    // The queue list may change while frames run: keep what is printed.
    const int qid = upgrade->qid;
    const std::string uuid = upgrade->uuid;
    const int building = std::atoi(upgrade->key.c_str());
    const int left = static_cast<int>(upgrade->finishSeconds() - data->getWorldTime());
    HVRToolController* tools = HVRToolController::getInstance();
    server.push({{"cmd", "push.item.add"}, {"params", {{"itemId", "200401"}, {"count", "3"}, {"uuid", "spd-hour"}}}});
    server.push({{"cmd", "push.item.add"}, {"params", {{"itemId", "200402"}, {"count", "5"}, {"uuid", "spd-5min"}}}});
    stepUntil(interval, [&] { return tools->getToolInfoById(200402)->getCNT() != 0; });
    HVRSafeObject<HVRPropSpeedupDlg> dialog(HVRPropSpeedupDlg::show(HVRPropSpeedupDlg::kBuildingPropType, building, qid));
    if (!dialog) {
        std::printf("speed-up selection: queue %d did not open; ", qid);
        return;
    }
    for (int i = 0; i < 6; ++i) Director::getInstance()->mainLoop(interval);
    std::printf("speed-up selection: queue %s of building %d, %d s left: %zu items, chosen %d x %d (of %d); ",
                uuid.c_str(), building, left, dialog->getItems().size(), dialog->getSelectedItem(),
                dialog->getChosenCount(), dialog->getMaxCount());
    dialog->closeDialog();
    for (int i = 0; i < 6; ++i) Director::getInstance()->mainLoop(interval);
}

}  // namespace

void runItemDialogs(DevServer& server, float interval) {
    printSpeedUpSelection(server, interval);
    HVRToolController* tools = HVRToolController::getInstance();
    int itemId = 0;
    for (const auto& [id, record] : tools->toolMap)
        if (record && record->getCNT() > 0 && !record->uuid.empty() && record->price > 0) {
            itemId = id;
            break;
        }
    if (itemId == 0) {
        std::printf("item dialogs: none owned to buy\n");
        return;
    }
    HVRToolInfo* item = tools->getToolInfoById(itemId);
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    const int price = static_cast<int>(item->price);
    if (player.gold < price * 2) {
        server.push({{"cmd", "push.pay"}, {"params", {{"gold", std::to_string(price * 2 + 100)}}}});
        stepUntil(interval, [&] { return player.gold >= price * 2; });
    }
    if (player.gold < price * 2) {
        std::printf("item dialogs: %d gold short of 2 x %d for item %d, nothing opened\n", price * 2 - player.gold,
                    price, itemId);
        return;
    }
    const int owned = item->getCNT();
    server.setReply("item.buy", {{"itemId", std::to_string(itemId)}, {"count", std::to_string(owned + 2)},
                                 {"remainGold", std::to_string(player.gold - price * 2)}});

    // The store's road: the confirmation's count goes to the item controller, whose success posts
    // "buy.confirm.ok" and whose failure ends the wait.
    HVRSafeObject<HVRStoreBuyConfirmDlg> confirm(HVRStoreBuyConfirmDlg::show(
        item->icon + ".png", item->getName(), "", price, item->color, nullptr, Vec2::ZERO,
        HVRStoreBuyConfirmDlg::kGold, 0));
    int chosen = 0;
    if (confirm) {
        HVRStoreBuyConfirmDlg* dialog = confirm.get();
        dialog->setYesCallback(CallFuncO::create(
            [dialog, itemId, &chosen](Ref* object) {
                auto* count = dynamic_cast<Integer*>(object);
                chosen = count ? count->getValue() : 0;
                auto* bought = CallFuncO::create([](Ref*) {
                    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kBuyConfirmOk);
                }, nullptr);
                auto* failed = CallFuncO::create([dialog](Ref*) { dialog->purchaseFailed(); }, nullptr);
                HVRToolController::getInstance()->buyTool(itemId, chosen, bought, 0, false, false, "main job",
                                                          failed);
            },
            nullptr));
        for (int i = 0; i < 6; ++i) Director::getInstance()->mainLoop(interval);  // it opens
        dialog->showSliderBar(5);
        dialog->setSlideeBarDefault(2);
        dialog->keypressedBtnOk();
        if (auto* question = dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog()))
            question->keyPressedBtnOk();
        stepWithin(interval, 10.0f, [&] { return !dialog->isWaiting() && !dialog->getParent(); });
    }
    const bool closed = confirm && !confirm->getParent();
    if (confirm && !closed) confirm->closeDialog();
    const int afterBuy = item->getCNT();

    server.setReply("item.use", {{"itemId", std::to_string(itemId)}, {"count", std::to_string(afterBuy - 2)}});
    int used = 0;
    if (ToolNumSelectView* selector = ToolNumSelectView::create(itemId)) {
        HVRDialogController::getInstance()->addDialog(selector, false, true);
        selector->onAddClick();
        used = selector->getCount();
        selector->onUseClick();
        stepUntil(interval, [&] { return item->getCNT() != afterBuy; });
    }
    std::printf("item dialogs: confirmed %d x %d (%s): %d -> %d; used %d of %d through the count selector: -> %d\n",
                itemId, chosen, !closed ? "still open" : afterBuy > owned ? "bought, closed" : "not bought, closed",
                owned, afterBuy, used, itemId,
                item->getCNT());
}
