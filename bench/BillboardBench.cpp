#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRBuildingController.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/HVRResourceInfoItem.h"
#include "Goals.h"
#include "Paired.h"

using namespace engine;

namespace {

constexpr int kBoardNow = 1700000000;
constexpr int kResourceTypes[4] = {415000, 413000, 414000, 412000};  ///< food, wood, iron, stone

// A city of 42 buildings: the main building, a wall and ten buildings of each resource, every
// third with its output boost running; the effects of the four outputs at 10.
void cityOfProducers() {
    HVRClock::setDeviceTime(kBoardNow);
    HVRGlobalData::purgeData();
    HVRBuildingController::purgeData();
    HVRGlobalData* game = HVRGlobalData::shared();
    game->setWorldTime(kBoardNow, 0);
    game->initFinished = true;
    auto put = [game](int type, int position, int level) -> HVRFunBuildInfo& {
        const int key = HVRBuildingController::getBuildKey(type, position);
        HVRFunBuildInfo& record = game->buildings[key];
        record.key = key;
        record.type = type;
        record.pos = position;
        record.level = level;
        record.state = FUN_BUILD_IDLE;
        return record;
    };
    put(400000, 0, 12);
    put(419000, 1, 12);
    int position = 2;
    for (int i = 0; i < 40; ++i, ++position) {
        HVRFunBuildInfo& record = put(kResourceTypes[i % 4], position, 1 + i % 20);
        record.paraTexts[1] = std::to_string(500 + 37 * i);
        if (i % 3 == 0) record.effectTime = kBoardNow + 3600;
    }
    for (int effect : {50, 51, 52, 53}) game->effects[effect] = 10;
    HVRBuildingController* city = HVRBuildingController::getInstance();
    city->buildingBase[2] = 10;
    city->buildingBase[3] = 15;
    city->updateAllOutPut();
}

// One 0.2 s pass of the resource billboard over the 42 buildings (the four gross incomes with
// their bonuses and running boosts, the four figure texts, the rise check), beside a plain walk
// over the same 42 records that sums the same para values and boosts into four totals.
void BM_BillboardUpdate(benchmark::State& state) {
    openBenchWindow();
    FileUtils::getInstance()->setSearchPaths({HVR_RESOURCES_DIR});
    cityOfProducers();
    HVRSafeObject<HVRResourceInfoItem> board(HVRResourceInfoItem::create(HVRResourceInfoItem::kResourceKind));
    if (!board) {
        state.SkipWithError("no billboard");
        return;
    }
    struct Plain {
        int type;
        int para;
        double boostEnd;
    };
    std::vector<Plain> plain;
    for (const auto& entry : HVRGlobalData::shared()->buildings) {
        const auto para = entry.second.paraTexts.find(1);
        plain.push_back({entry.first / 1000, para == entry.second.paraTexts.end() ? 0 : std::stoi(para->second),
                         entry.second.effectTime});
    }
    std::array<int, 4> totals{};
    auto figure = [&] { board->updateResShow(HVRResourceInfoItem::kUpdateSeconds); };
    auto anchor = [&] {
        totals.fill(0);
        for (const Plain& record : plain)
            for (size_t i = 0; i < 4; ++i)
                if (record.type == kResourceTypes[i]) {
                    totals[i] += record.para;
                    if (record.boostEnd > kBoardNow) totals[i] += static_cast<int>(record.para * 1.1);
                }
        benchmark::DoNotOptimize(totals.data());
    };
    paired::run(state, figure, anchor, "plain_walk_ms");
    state.counters["buildings"] = static_cast<double>(plain.size());
    AutoreleasePool::getInstance()->clear();
    if (plain.size() != 42 || board->getLastIncomes()[0] <= 0 || board->getHighlightCount() != 0)
        state.SkipWithError("not 42 buildings with incomes and no rise");
}
BENCHMARK(BM_BillboardUpdate)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_BillboardUpdate",
              "the city billboard's 0.2 s update over 42 buildings",
              "a plain walk over the same 42 buildings",
              "plain_walk_ms",
              "time_us < 20");

}  // namespace
