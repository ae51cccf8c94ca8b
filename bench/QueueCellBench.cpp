#include <benchmark/benchmark.h>

#include <string>

#include "BenchWindow.h"
#include "Engine.h"
#include "Ext/HVRSingleton.h"
#include "Ext/HVRTextHelpers.h"
#include "Goals.h"
#include "Paired.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "model/HVRQueueInfo.h"
#include "scene/HVRSceneContainer.h"
#include "view/HVRGameUI.h"
#include "view/dialog/building/HVRBuildingQueueNode.h"

using namespace engine;

namespace {

constexpr int kNow = 1700000000;

// A build queue of the game data: a job with `left` seconds to go (0 none) and a lease ending in
// `lease` seconds (0 permanent, negative over).
void putQueue(int qid, int left, int lease) {
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRQueueInfo queue;
    queue.qid = qid;
    queue.type = HVRQueueInfo::kTypeBuilding;
    queue.key = "423000001";
    if (left > 0) {
        queue.startTime = queue.fromWorldSeconds(kNow - 1000);
        queue.updateTime = queue.fromWorldSeconds(kNow + left);
    }
    if (lease != 0) queue.endTime = queue.fromWorldSeconds(kNow + lease);
    data->queues[qid] = queue;
}

}  // namespace

// One second of the main screen's four build-queue cells in their steady state: 1101 working
// inside the free window (it arranges the other three), 1102 working on a lease, 1103 locked
// (its lease is over), 1104 free on a lease that is not near a reminder. The clock stands still,
// so every second looks like the one before. Goal: the four ticks under 10 µs.
// The anchor, in the same iterations: the four queue records looked up in the game data and the
// duration text of one countdown, the least the four ticks must do.
static void BM_FourQueueCellsTick(benchmark::State& state) {
    HVRSingletonRegistry::purgeAll();
    openBenchWindow();
    FileUtils::getInstance()->setSearchPaths({HVR_RESOURCES_DIR});
    HVRClock::setDeviceTime(kNow);
    Director* director = Director::getInstance();
    director->runWithScene(HVRSceneContainer::create());
    director->mainLoop(0);
    HVRSceneController::getInstance()->addGUI();
    HVRGlobalData* data = HVRGlobalData::shared();
    data->setWorldTime(kNow, 0);
    data->buildings[HVRBuildingController::kMainBuildingKey].level = 10;
    HVRBuildingController::getInstance()->freeSpeedUpThreshold = 300;
    putQueue(1101, 200, 0);
    putQueue(1102, 5000, 86400 * 2);
    putQueue(1103, 0, -60);
    putQueue(1104, 0, 86400 * 3 + 17);
    HVRGameUI* ui = HVRGameUI::getInstance();
    ui->updateBuildState(true);
    HVRBuildingQueueNode* cells[4] = {ui->getBuildQueueCell1(), ui->getBuildQueueCell2(), ui->getBuildQueueCell3(),
                                      ui->getBuildQueueCell4()};
    for (HVRBuildingQueueNode* cell : cells)
        if (!cell) state.SkipWithError("a queue cell is missing");
    if (!state.error_occurred())
        for (HVRBuildingQueueNode* cell : cells) cell->onTick();  // the first second: the looks change
    double sink = 0;
    paired::run(
        state,
        [&] {
            for (HVRBuildingQueueNode* cell : cells)
                if (cell) cell->onTick();
        },
        [&] {
            for (int qid : {1101, 1102, 1103, 1104}) {
                const auto found = data->queues.find(qid);
                if (found != data->queues.end()) sink += found->second.endTime + found->second.updateTime;
            }
            sink += CC_SECTOA(200)[0];
        },
        "lookup_ms");
    benchmark::DoNotOptimize(sink);
    state.counters["free_window"] = cells[0] && cells[0]->isInFreeWindow();
    state.counters["vip_locked"] = cells[2] && cells[2]->getCurrState() == HVRBuildingQueueNode::kStateLocked;
    HVRSingletonRegistry::purgeAll();
    HVRClock::useSystemClock();
    director->end();
}
BENCHMARK(BM_FourQueueCellsTick)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_FourQueueCellsTick",
              "the four build-queue cells' one-second ticks",
              "the four queue records looked up and one countdown text made",
              "lookup_ms",
              "time_us < 10");
