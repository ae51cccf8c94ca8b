#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Engine.h"
#include "Ext/HVRXMLParser.h"
#include "RunFolder.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRToolController.h"
#include "scene/HVRSceneContainer.h"
#include "BenchClient.h"
#include "Goals.h"
#include "Paired.h"

using namespace engine;

namespace {

constexpr int kItems = 3000;
constexpr int kFirstId = 200000;

// 3,000 goods over every page, type, store page and hot rank, as the shipped database spreads them.
std::string goodsDatabase() {
    std::string xml = "<Database><Group name=\"goods\">";
    for (int i = 0; i < kItems; ++i) {
        xml += "<ItemSpec id=\"" + std::to_string(kFirstId + i) + "\" name=\"n" + std::to_string(i) + "\" type=\"" +
               std::to_string(i % 17) + "\" type2=\"" + std::to_string(i % 5) + "\" page=\"" + std::to_string(i % 6) +
               "\" order_num=\"" + std::to_string((i * 7919) % 97) + "\" pages=\"" + std::to_string(i % 4) +
               "\" store_order=\"" + std::to_string((i * 31) % 53) + "\" pagehot=\"" + std::to_string(i % 9) +
               "\" price=\"" + std::to_string(10 + i % 900) + ".5\" price_all=\"" + std::to_string(i % 3) +
               "\" alliance_order=\"" + std::to_string(i % 11) + "\" make=\"" + std::to_string(i % 4 - 1) +
               "|1|2\" para=\"1;2;3\" version=\"1.0." + std::to_string(i % 3) + "\"/>";
    }
    return xml + "</Group></Database>";
}

std::string startWithGoods() {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-item-table-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    HVRLocalController::shared()->DBXMLManager()->initWithText(goodsDatabase());
    return writable;
}

// The same records built into a std::map, and each list the table keeps sorted once by its value.
size_t buildAnchor() {
    std::map<int, HVRSafeObject<HVRToolInfo>> records;
    std::vector<std::pair<int, int>> byOrder, byStore, byHot, byAlliance;
    for (const auto& entry : *HVRLocalController::shared()->DBXMLManager()->getGroupByKey("goods")) {
        auto* item = dynamic_cast<Dictionary*>(entry.second);
        HVRToolInfo* record = HVRToolInfo::create(item);
        records.emplace(record->itemId, record);
        byOrder.emplace_back(record->orderNum, record->itemId);
        byStore.emplace_back(record->storeOrder, record->itemId);
        if (record->pagehot > 0) byHot.emplace_back(record->pagehot, record->itemId);
        if (record->priceAll > 0) byAlliance.emplace_back(record->allianceOrder, record->itemId);
    }
    const auto first = [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.first < b.first; };
    for (auto* list : {&byOrder, &byStore, &byHot, &byAlliance}) std::stable_sort(list->begin(), list->end(), first);
    return records.size() + byOrder.size() + byStore.size() + byHot.size() + byAlliance.size();
}

}  // namespace

// The item table built from 3,000 database goods (records, page, type, store, hot and alliance
// lists, the bag list), beside the same records built into a std::map with one stable sort per
// list in the same run (counter "ratio": table / anchor; goal within 3).
static void BM_ItemTableFromThreeThousandGoods(benchmark::State& state) {
    const std::string writable = startWithGoods();
    size_t sink = 0;
    bool failed = false;
    paired::run(
        state,
        [&] {
            HVRToolController::purgeData();
            HVRToolController* tools = HVRToolController::getInstance();
            if (tools->toolMap.size() != static_cast<size_t>(kItems)) failed = true;
            sink += tools->bagList.size();
        },
        [&] { sink += buildAnchor(); }, "map_and_sorts_ms");
    benchmark::DoNotOptimize(sink);
    if (failed) state.SkipWithError("the table did not hold every item");
    HVRToolController::purgeData();
    Director::getInstance()->mainLoop(1 / 60.f);  // the frame lets the records made go
    leaveBenchFolder(writable);
}
BENCHMARK(BM_ItemTableFromThreeThousandGoods)->UseManualTime()->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_ItemTableFromThreeThousandGoods",
              "the item table built from 3,000 goods with all its sorted lists",
              "a `std::map` of the same records and the same stable sorts",
              "map_and_sorts_ms",
              "ratio <= 3");

// getToolInfoById over every id of a 3,000-item table, beside std::map::find over a map of the same
// ids in the same run (counter "ratio": look-ups / finds; goal within 2).
static void BM_ItemLookupById(benchmark::State& state) {
    const std::string writable = startWithGoods();
    HVRToolController::purgeData();
    HVRToolController* tools = HVRToolController::getInstance();
    std::map<int, HVRSafeObject<HVRToolInfo>> plain(tools->toolMap.begin(), tools->toolMap.end());
    std::vector<int> ids;
    for (int i = 0; i < kItems; ++i) ids.push_back(kFirstId + (i * 1237) % kItems);
    long long sink = 0;
    paired::run(
        state,
        [&] {
            for (int id : ids) sink += tools->getToolInfoById(id)->itemId;
        },
        [&] {
            for (int id : ids) {
                auto it = plain.find(id);
                if (it != plain.end()) sink += it->second->itemId;
            }
        },
        "map_find_ms");
    benchmark::DoNotOptimize(sink);
    plain.clear();
    HVRToolController::purgeData();
    Director::getInstance()->mainLoop(1 / 60.f);  // the frame lets the records made go
    leaveBenchFolder(writable);
}
BENCHMARK(BM_ItemLookupById)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_ItemLookupById",
              "`getToolInfoById` over every id of that table",
              "`std::map::find` of the same ids",
              "map_find_ms",
              "ratio <= 2");
