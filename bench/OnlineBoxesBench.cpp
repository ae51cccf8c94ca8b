/*
 * Times 20 countdown rows updated once against formatting 20 remaining times by hand. The
 * controller's box times and online time are set before the rows are created, and the by-hand side
 * computes from those same fields. The rows are let go before the controller is purged.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchClient.h"
#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "Ext/HVRTextHelpers.h"
#include "Goals.h"
#include "Paired.h"
#include "RunFolder.h"
#include "controller/PortActController.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/activity/TimeExchangeCell.h"

using namespace engine;

namespace {

constexpr int kBoxes = 20;

}  // namespace

// The boxes' one-second pass: 20 box rows, none claimed, each counting down its online time once.
// Anchor, in the same iterations: the same 20 countdowns formatted alone.
static void BM_OnlineBoxesSecond(benchmark::State& state) {
    // Starts without singletons left by benchmarks run earlier in the same process.
    HVRSingletonRegistry::purgeAll();
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-online-boxes-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    PortActController* port = PortActController::getInstance();
    port->timeDivs.clear();
    // The box times are in minutes, 30 to 600; the anchor multiplies them by 60 to count in
    // seconds.
    for (int box = 1; box <= kBoxes; ++box) port->timeDivs.push_back(box * 30);
    port->use = 0;
    port->online = 60;
    // Stamping the present moment makes the 60 seconds online count from here, so box 1 starts
    // with 30 * 60 - 60 = 1740 seconds left.
    port->onlineStamp = HVRGlobalData::shared()->getTimeStamp();
    std::vector<HVRSafeObject<TimeExchangeCell>> rows;
    for (int box = 1; box <= kBoxes; ++box) rows.emplace_back(TimeExchangeCell::create(box));
    // Checked before timing, because a row that is not counting down would not do the work being
    // measured.
    for (const auto& row : rows)
        if (!row || !row->isCounting()) {
            state.SkipWithError("a box does not count down");
            return;
        }
    std::vector<std::string> texts(kBoxes);
    paired::run(
        state,
        [&] {
            for (const auto& row : rows) row->updateTime(1);
            AutoreleasePool::getInstance()->clear();
        },
        [&] {
            // Online time is the stored value plus the time since the stamp: five seconds on it is
            // 65, which leaves box 1 with 1735.
            const int online = port->online + HVRGlobalData::shared()->getTimeStamp() - port->onlineStamp;
            for (int box = 0; box < kBoxes; ++box) texts[static_cast<size_t>(box)] = CC_SECTOA(port->timeDivs[static_cast<size_t>(box)] * 60 - online);
            benchmark::DoNotOptimize(texts);
            AutoreleasePool::getInstance()->clear();
        },
        "format_ms");
    rows.clear();
    PortActController::purgeData();
    AutoreleasePool::getInstance()->clear();
    leaveBenchFolder(writable);
}
BENCHMARK(BM_OnlineBoxesSecond)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_OnlineBoxesSecond",
              "the online boxes' one-second pass: 20 rows count down",
              "the same 20 countdowns formatted alone",
              "format_ms",
              "ratio <= 3");
