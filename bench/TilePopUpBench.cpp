#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "Engine.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorldNotifications.h"
#include "RunFolder.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNetController.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "scene/world/HVRWorldController.h"
#include "view/world/HVRTilePopUps.h"
#include "BenchClient.h"
#include "Goals.h"
#include "Paired.h"
#include "Smoke.h"

using namespace engine;

namespace {

constexpr uint32_t kCity = 700 + 700 * 1201 + 1;

// An allied city at (700, 700) and the world's tables as a busy player has them: marches on the
// map (every tenth the player's own, some bound for the city) and march queues of types 18 and 19,
// each for one of the marches.
std::string startTileClient(int marches, int queues) {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-tile-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    HVRWorldController* world = HVRWorldController::getInstance();
    HVRGlobalData* data = HVRGlobalData::shared();
    data->playerInfo.name = "Me";
    data->playerInfo.serverId = data->playerInfo.viewServerId = 1;
    world->marchs.clear();
    for (int k = 0; k < marches; ++k) {
        HVRMarchInfo* march = HVRMarchInfo::create();
        march->uuid = "m-" + std::to_string(k);
        march->ownerType = k % 10 == 0 ? 0 : 2;
        march->startPointIndex = 1000 + k;
        march->endPointIndex = k % 50 == 0 ? static_cast<int>(kCity) : 5000 + k;
        march->state = k % 3;
        world->marchs[march->uuid] = march;
    }
    data->queues.clear();
    for (int q = 0; q < queues; ++q) {
        HVRQueueInfo& queue = data->queues[q + 1];
        queue.type = q % 2 ? 19 : 18;
        queue.uuid = "m-" + std::to_string((q * 47) % marches);
    }
    HVRWorldCityInfo& city = world->cityTable[kCity];
    city.setInfo(kCity);
    city.cityType = WORLD_CITY_PLAYER;
    city.ownerName = "Friend";
    world->playerTileTable["Friend"].relation = 1;
    return writable;
}

void stopTileClient(const std::string& writable) {
    HVRDialogController::getInstance()->removeAllDialog();
    HVRNetController::shared()->clearRequestQueue();
    Director::getInstance()->end();
    leaveBenchFolder(writable);
}

// The plain scan of the same tables the ring reads: each march queue's march looked up and its
// target compared with the city.
int plainScan() {
    HVRWorldController* world = HVRWorldController::getInstance();
    int linked = 0;
    for (const auto& entry : HVRGlobalData::shared()->queues) {
        const HVRQueueInfo& queue = entry.second;
        if (queue.type != 18 && queue.type != 19) continue;
        auto it = world->marchs.find(queue.uuid);
        if (it == world->marchs.end() || !it->second) continue;
        if (it->second->endPointIndex == static_cast<int>(kCity) || it->second->startPointIndex == static_cast<int>(kCity))
            ++linked;
    }
    benchmark::DoNotOptimize(linked);
    return linked;
}

}  // namespace

// The pop-up of an allied city made (layout, owner entry, detail request, ring from 5,000 marches
// and 100 march queues) and closed, beside the plain scan of the same tables (goal: under 1 ms).
static void BM_PlayerTilePopUpVsPlainScan(benchmark::State& state) {
    const std::string writable = startTileClient(smoke::sized(5000, 50), smoke::sized(100, 4));
    HVRWorldController* world = HVRWorldController::getInstance();
    auto build = [&] {
        HVRSafeObject<HVRPlayerTile> ring(HVRPlayerTile::create(world->cityTable[kCity]));
        if (!ring || ring->getRingCount() < 3) state.SkipWithError("no ring");
        HVRNetController::shared()->clearRequestQueue();
    };
    paired::run(state, build, plainScan, "plain_scan_ms");
    stopTileClient(writable);
}
BENCHMARK(BM_PlayerTilePopUpVsPlainScan)->UseManualTime()->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_PlayerTilePopUpVsPlainScan",
              "the pop-up of an allied city built and closed with 5,000 marches and 100 queues",
              "a plain scan of the same marches and queues",
              "plain_scan_ms",
              "time_ms < 1");

// The ring of an open city pop-up built again on "worldMapRefresh" over the same tables, beside the
// plain scan.
static void BM_PlayerTileRefreshVsPlainScan(benchmark::State& state) {
    const std::string writable = startTileClient(smoke::sized(5000, 50), smoke::sized(100, 4));
    HVRWorldController* world = HVRWorldController::getInstance();
    HVRSafeObject<HVRPlayerTile> ring(HVRPlayerTile::create(world->cityTable[kCity]));
    if (!ring) {
        state.SkipWithError("no ring");
        stopTileClient(writable);
        return;
    }
    Director::getInstance()->getRunningScene()->addChild(ring.get());  // on enter it hears the refresh
    HVRNetController::shared()->clearRequestQueue();
    auto refresh = [&] { HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kWorldMapRefresh); };
    paired::run(state, refresh, plainScan, "plain_scan_ms");
    ring->removeFromParent();
    stopTileClient(writable);
}
BENCHMARK(BM_PlayerTileRefreshVsPlainScan)->UseManualTime()->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_PlayerTileRefreshVsPlainScan",
              "the same pop-up refreshed",
              "a plain scan of the same marches and queues",
              "plain_scan_ms",
              "");
