#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRTextHelpers.h"
#include "RunFolder.h"
#include "controller/HVRDialogController.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/soldier/HVRProduceSoldierDlgNew.h"
#include "BenchClient.h"
#include "Goals.h"
#include "Paired.h"

using namespace engine;

namespace {

constexpr int kTrainingBarracks = 423000006;
constexpr int kTrainingNow = 1700000000;
constexpr int kPanelFrames = 120;  ///< two seconds of frames per iteration

// A barracks with two soldier types and a training job of an hour under way.
void startTrainingCity(const std::string& writable) {
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    HVRClock::setDeviceTime(kTrainingNow);
    HVRGlobalData* data = HVRGlobalData::shared();
    data->setWorldTime(kTrainingNow, 0);
    HVRFunBuildInfo& barracks = data->buildings[kTrainingBarracks];
    barracks.key = kTrainingBarracks;
    barracks.itemId = barracks.type = 423000;
    barracks.level = 10;
    barracks.openArms = "1;107001|5;107002";
    barracks.state = FUN_BUILD_IDLE;
    for (const char* id : {"107001", "107002"}) {
        HVRArmyInfo& soldier = data->soldiers[id];
        soldier.id = id;
        soldier.trainTime = 10;
        soldier.wood = 2;
    }
    HVRQueueInfo& job = data->queues[HVRQueueInfo::makeQueueId(1, 1)];
    job.qid = HVRQueueInfo::makeQueueId(1, 1);
    job.type = 1;
    job.key = HVRQueueInfo::makeKey(107001, 1);
    job.startTime = kTrainingNow - 600;
    job.updateTime = kTrainingNow + 3000;
}

}  // namespace

// The training dialog's queue panel for two seconds of frames (the remaining time, its gold and the
// bar redrawn each frame, the clock moving a second every 60 frames), beside a label given the
// remaining time for as many frames in the same run (counter "frame_us": the panel's time per frame;
// goal under 5).
static void BM_TrainingQueuePanelFrames(benchmark::State& state) {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-training-bench/").string();
    std::filesystem::create_directories(writable);
    startTrainingCity(writable);
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    HVRProduceSoldierDlgNew* dialog = HVRProduceSoldierDlgNew::create(kTrainingBarracks, 0, false);
    if (!dialog || dialog->getShownQueueId() == HVRProduceSoldierDlg::kNoQueue) {
        state.SkipWithError("the dialog did not show the running job");
        return;
    }
    dialogs->addDialogInView(dialog, true);
    Director::getInstance()->mainLoop(1.0f / 60);
    HVRLabel* plain = HVRLabel::create("", 20.0f);
    plain->retain();
    int second = 0;
    double panelSeconds = 0;
    int64_t iterations = 0;
    paired::run(
        state,
        [&] {
            const auto start = paired::Clock::now();
            for (int frame = 0; frame < kPanelFrames; ++frame) {
                if (frame % 60 == 0) HVRClock::setDeviceTime(kTrainingNow + (++second % 2000));
                dialog->update(1.0f / 60);
            }
            panelSeconds += std::chrono::duration<double>(paired::Clock::now() - start).count();
            ++iterations;
        },
        [&] {
            for (int frame = 0; frame < kPanelFrames; ++frame) plain->setString(CC_SECTOA(3000 - frame / 60));
        },
        "label_ms");
    if (iterations > 0) state.counters["frame_us"] = panelSeconds * 1e6 / (iterations * kPanelFrames);
    plain->release();
    dialogs->removeAllDialog();
    Director::getInstance()->end();
    leaveBenchFolder(writable);
}
BENCHMARK(BM_TrainingQueuePanelFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_TrainingQueuePanelFrames",
              "the training dialog's queue panel, two seconds of frames (counter `frame_us`: one frame)",
              "a plain label given the time each frame",
              "label_ms",
              "frame_us < 5");
