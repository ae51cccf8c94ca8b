/*
 * Times the march dialog on a client that each benchmark starts and stops for itself. One
 * benchmark measures the whole cycle of opening, drawing and closing the dialog; the other keeps
 * one dialog open and sets its fill against direct calls to the troops controller. Both depend on
 * the data written at the start being large enough that no limit cuts the selection, and both mark
 * the run as failed when the selection is not what they expect. The writable folder's path is
 * handed from start to stop.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine.h"
#include "RunFolder.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRTroopsController.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRMarchDlg.h"
#include "BenchClient.h"
#include "Goals.h"
#include "Paired.h"

using namespace engine;

namespace {

constexpr int kSoldierTypes = 40;
constexpr int kGenerals = 20;

// A player with 40 free soldier types over four tiers and 20 ready generals, a cap that takes them
// all, the march dialog's client started.
std::string startMarchClient() {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-march-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    HVRGlobalData* data = HVRGlobalData::shared();
    // The data object is shared, so soldiers and heroes left from earlier use would change the
    // count that the open benchmark compares with kSoldierTypes.
    data->soldiers.clear();
    data->heroes.clear();
    data->playerInfo.zombieBattleWin = 1;
    data->marchGeneralMax = kSoldierTypes;
    for (int i = 0; i < kSoldierTypes; ++i) {
        // The remainder picks the hundreds and the quotient the last digit, so no two types share
        // a key: i = 5 gives 107101 and i = 39 gives 107309.
        const std::string id = std::to_string(107000 + (i % 4) * 100 + i / 4);
        HVRArmyInfo& army = data->soldiers[id];
        army.id = id;
        army.free = 500 + i;
        army.load = 10;
        army.speed = 100 + i;
    }
    for (int i = 0; i < kGenerals; ++i) {
        const std::string id = std::to_string(300001 + i);
        HVRHeroInfo& general = data->heroes[id];
        general.heroId = id;
        general.heroStatus = 2;
        // The order runs against the ids: the first general gets 20 and the last gets 1.
        general.order = kGenerals - i;
        general.icon = "hero_" + id;
    }
    HVRBuildingController::getInstance()->buildingBase[4] = 1000000;
    HVRWorldController::getInstance()->setOwnCityPoint(Vec2(10, 20));
    return writable;
}

// Dialogs are removed while the director still runs, and the folder is left last; the path must be
// the one startMarchClient returned.
void stopMarchClient(const std::string& writable) {
    HVRDialogController::getInstance()->removeAllDialog();
    Director::getInstance()->end();
    leaveBenchFolder(writable);
}

// Returns null when the dialog can't be created, so callers test the result before using it.
HVRMarchDlg* openMarch() {
    HVRMarchDlg* dialog = HVRMarchDlg::create(1, 48050, 1, 0, 0, -1, "", 0);
    if (dialog) HVRDialogController::getInstance()->addDialogInView(dialog, true);
    return dialog;
}

}  // namespace

// Opens the march dialog with 40 soldier types and 20 generals (its quick fill included: the
// dialog opens with every type chosen), runs one frame, and closes it.
static void BM_MarchDialogOpen(benchmark::State& state) {
    const std::string writable = startMarchClient();
    Director* director = Director::getInstance();
    for (auto _ : state) {
        HVRMarchDlg* dialog = openMarch();
        // Without this check, a dialog that opened partly filled would pass as a fast result. The
        // break still reaches stopMarchClient below.
        if (!dialog || dialog->getSelectedTypeCount() != kSoldierTypes) {
            state.SkipWithError("the dialog did not open filled");
            break;
        }
        director->mainLoop(1.0f / 60);
        HVRDialogController::getInstance()->removeAllDialog();
        // This second frame is timed too, so whatever closing leaves for the next frame counts
        // towards the iteration that caused it.
        director->mainLoop(1.0f / 60);
    }
    stopMarchClient(writable);
}
BENCHMARK(BM_MarchDialogOpen)->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_MarchDialogOpen",
              "the march dialog opened with 40 soldier types and 20 generals, quick fill included",
              "",
              "",
              "time_ms < 5");

// The quick fill of 40 types in the open dialog against a plain loop that clears and sets the same
// counts through the troops controller, in the same iteration.
static void BM_MarchQuickFillVsPlainLoop(benchmark::State& state) {
    const std::string writable = startMarchClient();
    HVRMarchDlg* dialog = openMarch();
    if (!dialog) {
        state.SkipWithError("the dialog did not open");
        stopMarchClient(writable);
        return;
    }
    HVRTroopsController* troops = HVRTroopsController::getInstance();
    // The ids, counts and general are gathered before the run, so the plain loop is timed for its
    // controller calls and not for looking them up.
    std::vector<std::pair<std::string, int>> counts;
    for (const std::string& id : dialog->getSoldierIds()) counts.emplace_back(id, troops->freeSnapshot[id]);
    const std::string general = HVRMarchDlg::selectedGeneralId();
    auto fill = [&] { dialog->selectAll(); };
    auto plain = [&] {
        // Every type is set to zero before any gets its count, which makes 80 controller calls for
        // 40 types.
        for (const auto& entry : counts) troops->updateTmpBattleData(entry.first, 0, entry.first, general);
        for (const auto& entry : counts) troops->updateTmpBattleData(entry.first, entry.second, entry.first, general);
    };
    paired::run(state, fill, plain, "plain_loop_ms");
    // An empty selection would make the ratio meaningless, so it fails the run.
    if (dialog->chosenSum() == 0) state.SkipWithError("nothing was chosen");
    stopMarchClient(writable);
}
BENCHMARK(BM_MarchQuickFillVsPlainLoop)->UseManualTime()->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_MarchQuickFillVsPlainLoop",
              "the quick fill of 40 soldier types in an open march dialog",
              "a plain loop setting the same counts through the troops controller",
              "plain_loop_ms",
              "ratio <= 3");
