// The main job's merchant and workshop: one line with the merchant's offers in their order and the
// refresh cost ("hot.item.v2.get" of the development server's fixtures), one refresh
// ("hot.item.refresh", a prompt answered when one asks) with its offers and next cost, and a
// workshop product started ("create.tool" scripted on the world clock) with its time.

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "RunSteps.h"
#include "Ext/HVRCommonUtils.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRToolController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRQueueInfo.h"
#include "view/dialog/HVRMerchantDlg.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;

namespace {

std::string merchantOffers() {
    std::string text;
    for (const MerchantToolInfo& offer : HVRToolController::getInstance()->merchantItems) {
        if (!text.empty()) text += ", ";
        text += (offer.type == 0 ? HVRCommonUtils::getResourceNameByType(offer.itemId) : std::to_string(offer.itemId)) +
                " x" + std::to_string(offer.itemNum);
    }
    return text.empty() ? "none" : text;
}

}  // namespace

void runMerchant(DevServer& server, float interval) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    HVRSafeObject<HVRMerchantDlg> merchant(HVRMerchantDlg::create());
    if (!merchant || dialogs->addDialogInView(merchant.get(), true) < 0) {
        std::printf("merchant: not opened\n");
        return;
    }
    stepUntil(interval, [&] { return merchant->isLoaded(); });
    const std::string first = merchantOffers();
    const int firstCost = merchant->getRefreshCost();
    merchant->onRefreshClick();
    if (auto* question = dynamic_cast<HVRYesNoDlg*>(dialogs->getCurrentDialog())) question->keyPressedBtnOk();
    stepUntil(interval, [&] { return !merchant->isPending(); });
    const std::string refreshed = merchantOffers();
    dialogs->removeDialog(merchant.get());
    Director::getInstance()->mainLoop(interval);

    // A workshop product on the world clock: an hour from now.
    HVRToolController* tools = HVRToolController::getInstance();
    const int product = tools->makeList.empty() ? 200100 : tools->makeList.front();
    const long long now = HVRGlobalData::shared()->getTimeStamp();  // the server's clock
    server.setReply("create.tool", {{"queue",
                                     {{"qid", "1"},
                                      {"type", "12"},
                                      {"uuid", "q-workshop"},
                                      {"startTime", std::to_string(now * 1000)},
                                      {"updateTime", std::to_string((now + 3600) * 1000)},
                                      {"endTime", std::to_string((now + 3600) * 1000)},
                                      {"itemObj", {{"itemId", std::to_string(product)}}}}}});
    HVRQueueController* queues = HVRQueueController::getInstance();
    tools->startMakeTool(product);
    stepUntil(interval, [&] { return queues->getMinTimeQidByType(12, "") != HVRQueueController::kNoQueue; });
    const HVRQueueInfo* job = queues->getQueue(queues->getMinTimeQidByType(12, ""));
    const long long left =
        job ? static_cast<long long>(job->finishSeconds()) - HVRGlobalData::shared()->getWorldTime() : -1;
    std::printf("merchant: %s, refresh %d gold; refreshed: %s, next %d gold; workshop: %d started, %lld s\n",
                first.c_str(), firstCost, refreshed.c_str(), merchant->getRefreshCost(), product, left);
}
