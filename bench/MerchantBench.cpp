#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine.h"
#include "RunFolder.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRToolController.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/HVRToolCreateDlg.h"
#include "BenchClient.h"
#include "Goals.h"
#include "Paired.h"

using namespace engine;

namespace {

// A merchant reply of 20 offers: resources and items, with the best offer and the costs.
std::string merchantReply() {
    nlohmann::json offers = nlohmann::json::array();
    for (int i = 0; i < 20; ++i) {
        const int id = i % 4 == 0 ? i % 5 : 200000 + i;
        offers.push_back({{"itemId", std::to_string(id)}, {"itemNum", std::to_string(100 + i)}, {"num", "1"},
                          {"price", std::to_string(50 + i)}, {"priceType", "5"}, {"color", std::to_string(i % 5)},
                          {"price_hot", std::to_string(80 + i)}});
    }
    return nlohmann::json({{"remainTimes", "1"}, {"refreshTime", "1700086400000"}, {"goldCost", "100"},
                           {"bestItem", {{"goodsId", "200003;103"}, {"price", "300"}, {"color", "4"}}},
                           {"hotItem", offers}})
        .dump();
}

std::string startMerchantClient(const char* folder) {
    const std::string writable = (std::filesystem::temp_directory_path() / folder).string() + "/";
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    return writable;
}

}  // namespace

// The merchant's reply of 20 offers handled by retMerchantItems with a stored order of the same
// offers (offers read, ordered by the stored entries, nothing written), beside nlohmann-json
// parsing the reply's bytes in the same run (counter "ratio": handler / parse; goal within 3).
static void BM_MerchantItems20StoredOrder(benchmark::State& state) {
    const std::string writable = startMerchantClient("hvr-merchant-bench");
    const std::string body = merchantReply();
    Dictionary* params = readJsonObject(body.data(), body.size(), 16);
    if (!params) {
        state.SkipWithError("the reply did not read");
        return;
    }
    HVRToolController* tools = HVRToolController::getInstance();
    tools->retMerchantItems(params);  // stores the order the next replies find
    const std::string stored = UserDefault::getInstance()->getStringForKey(HVRToolController::kMerchantOrderKey);
    bool failed = false;
    paired::run(
        state,
        [&] {
            tools->retMerchantItems(params);
            failed = failed || tools->merchantItems.size() != 20;
        },
        [&] { benchmark::DoNotOptimize(nlohmann::json::parse(body)); }, "json_parse_ms");
    if (UserDefault::getInstance()->getStringForKey(HVRToolController::kMerchantOrderKey) != stored) failed = true;
    if (failed) state.SkipWithError("the offers or their stored order changed");
    params->release();
    HVRToolController::purgeData();
    Director::getInstance()->mainLoop(1 / 60.f);
    leaveBenchFolder(writable);
}
BENCHMARK(BM_MerchantItems20StoredOrder)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_MerchantItems20StoredOrder",
              "the merchant's reply of 20 offers handled with a stored order",
              "nlohmann-json parsing the reply's bytes",
              "json_parse_ms",
              "ratio <= 3");

// One step of the workshop's countdown with a product being made: the queue looked up, the time
// left and its text, the gold to finish (goal under 10 µs).
static void BM_WorkshopCountdownStep(benchmark::State& state) {
    const std::string writable = startMerchantClient("hvr-workshop-bench");
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRFunBuildInfo& workshop = data->buildings[430000016];
    workshop.key = 430000016;
    workshop.itemId = HVRToolCreateDlg::kWorkshopType;
    workshop.level = 1;
    const long long now = data->getTimeStamp();
    Dictionary* queue = Dictionary::create();
    for (const auto& [key, value] :
         {std::pair<const char*, std::string>{"qid", "1"}, {"type", "12"}, {"uuid", "q-bench"},
          {"startTime", std::to_string(now * 1000)}, {"updateTime", std::to_string((now + 36000) * 1000)},
          {"endTime", std::to_string((now + 36000) * 1000)}})
        queue->setObject(String::create(value), key);
    Dictionary* item = Dictionary::create();
    item->setObject(String::create("200001"), "itemId");
    queue->setObject(item, "itemObj");
    HVRQueueController::getInstance()->addQueueInfo(queue);
    HVRSafeObject<HVRToolCreateDlg> dialog(HVRToolCreateDlg::create());
    if (!dialog || dialog->getQueueId() == HVRToolCreateDlg::kNoQueue) {
        state.SkipWithError("the workshop did not open on its job");
        return;
    }
    for (auto _ : state) {
        dialog->onEnterFrame(1);
        benchmark::DoNotOptimize(dialog->getGoldCost());
    }
    if (dialog->getQueueId() == HVRToolCreateDlg::kNoQueue) state.SkipWithError("the job ended during the run");
    dialog = nullptr;
    data->queues.clear();
    data->buildings.erase(430000016);
    // The dialog goes with the first frame's pool; what its end posts, with the second.
    Director::getInstance()->mainLoop(1 / 60.f);
    Director::getInstance()->mainLoop(1 / 60.f);
    leaveBenchFolder(writable);
}
BENCHMARK(BM_WorkshopCountdownStep)->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_WorkshopCountdownStep",
              "one step of the workshop's countdown with a product being made",
              "",
              "",
              "time_us < 10");
