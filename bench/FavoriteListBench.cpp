#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "BenchClient.h"
#include "Engine.h"
#include "Ext/HVRSingleton.h"
#include "Goals.h"
#include "Paired.h"
#include "RunFolder.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/kingdom/HVRFavoriteList.h"

using namespace engine;

// The bookmark list of 500 bookmarks (three kingdoms, a tenth new, three types) reloaded, as a new
// bookmark or a delete does: sorted newest first, grouped, filtered and the rows in view made
// again. Goal: under 1 ms. Anchor, in the same iterations: the same 500 (key, bookmark) pairs
// copied out of the table and sorted by time in a plain vector.
static void BM_FavoriteListReload500(benchmark::State& state) {
    HVRSingletonRegistry::purgeAll();
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-favorite-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    HVRGlobalData::shared()->playerInfo.viewServerId = 5;
    HVRWorldController* world = HVRWorldController::getInstance();
    for (int i = 0; i < 500; ++i) {
        const int point = 1000 + i * 997;
        const int server = 4 + i % 3;
        HVRFavoriteTile& tile = world->favoriteTable[HVRWorldController::getFavoriteKey(point, server)];
        tile.point = world->getPointByIndex(point);
        tile.name = "Mark " + std::to_string(i);
        tile.type = i % 3;
        tile.isNew = i % 10 == 0;
        tile.server = server;
        tile.createTime = 1700000000 + (i * 7919) % 500;
    }
    HVRFavoriteList* list = HVRFavoriteList::create();
    if (!list || HVRDialogController::getInstance()->addDialogInView(list, true) < 0) {
        state.SkipWithError("the bookmark list did not open");
        return;
    }
    Director::getInstance()->mainLoop(1.0f / 60);
    std::vector<std::pair<double, HVRFavoriteTile>> plain;
    paired::run(
        state,
        [&] {
            list->updateList();
            AutoreleasePool::getInstance()->clear();
        },
        [&] {
            plain.assign(world->favoriteTable.begin(), world->favoriteTable.end());
            std::stable_sort(plain.begin(), plain.end(),
                             [](const auto& a, const auto& b) { return a.second.createTime > b.second.createTime; });
            benchmark::DoNotOptimize(plain.data());
        },
        "plain_sort_ms");
    state.counters["rows"] = static_cast<double>(list->getRowKeys().size());
    HVRDialogController::getInstance()->removeAllDialog();
    HVRSingletonRegistry::purgeAll();
    Director::getInstance()->end();
    leaveBenchFolder(writable);
}
BENCHMARK(BM_FavoriteListReload500)->UseManualTime()->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_FavoriteListReload500",
              "the bookmark list of 500 bookmarks reloaded",
              "the 500 pairs copied and sorted by time in a plain vector",
              "plain_sort_ms",
              "time_ms < 1");
