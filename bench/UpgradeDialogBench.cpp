/*
 * Times the upgrade dialog from its creation through a drawn frame to its removal, against the
 * same course for a small confirmation dialog. The city data is set up once, before the timing,
 * and both sides then run on the same director. Each side runs one frame after opening and another
 * after closing, so the cost of closing is counted too. A dialog that fails to open raises a flag
 * shared by both sides, and the run is marked as failed after the timing.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "Engine.h"
#include "Ext/HVRLoadSprite.h"
#include "RunFolder.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRToolController.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/building/HVRUpgradeBuildingDlg.h"
#include "BenchClient.h"
#include "Goals.h"
#include "Paired.h"

using namespace engine;

namespace {

// In the data set up here a building's key is its type followed by three more digits: 412000020
// belongs to type 412000, as 400000000 does to 400000.
constexpr int kQuarry = 412000020;

// The client's window and scene container, a quarry whose next level asks four resources, three
// items and the main building's level (eight rows), a free build queue.
void startCity(const std::string& writable) {
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRFunBuildInfo& main = data->buildings[400000000];
    main.key = 400000000;
    main.itemId = main.type = 400000;
    main.level = 10;
    main.state = FUN_BUILD_IDLE;
    HVRFunBuildInfo& quarry = data->buildings[kQuarry];
    quarry.key = kQuarry;
    quarry.itemId = quarry.type = 412000;
    quarry.name = "n412000";
    quarry.level = 4;
    quarry.state = FUN_BUILD_IDLE;
    quarry.time = 3600;
    quarry.wood = 1000;
    quarry.stone = 800;
    quarry.iron = 600;
    quarry.food = 400;
    // The three ids are those of the tool records filled in below, so each item asked for has a
    // price.
    quarry.item = "200001;3|200002;2|200003;1";
    // This names the main building's type, which stands at level 10 above, so the level 5 asked
    // here is met.
    quarry.building = "400000;5";
    quarry.paraTexts = {{1, "1200"}, {2, "50000"}};
    quarry.nextLevelParas = "1500,60000";
    for (int item = 200001; item <= 200003; ++item) {
        HVRToolInfo* tool = HVRToolController::getInstance()->getToolInfoById(item);
        tool->itemId = item;
        tool->price = 20;
    }
    // With 500 of each, the 400 food is covered while wood, stone and iron fall short, so the rows
    // show both met and unmet requirements.
    data->resources.wood = data->resources.stone = data->resources.iron = data->resources.food = 500;
    HVRQueueInfo& queue = data->queues[1101];
    queue.qid = 1101;
    queue.type = HVRQueueInfo::kTypeBuilding;
}

}  // namespace

// The upgrade dialog of a building with eight requirement rows made, opened full screen, shown for
// a frame and closed, beside one confirmation dialog opened, shown for a frame and answered in the
// same run (counter "ratio": upgrade / confirmation; goal under 10).
static void BM_UpgradeDialogEightRows(benchmark::State& state) {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-upgrade-bench/").string();
    std::filesystem::create_directories(writable);
    startCity(writable);
    Director* director = Director::getInstance();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // Once raised the flag stays up, so a single bad pass is enough to fail the benchmark.
    bool failed = false;
    paired::run(
        state,
        [&] {
            HVRUpgradeBuildingDlg* dialog = HVRUpgradeBuildingDlg::create(kQuarry, 0);
            // Another number of rows means that the data above no longer gives the case the goal
            // is set for; the pass then ends before the dialog is shown.
            if (!dialog || dialog->getRows().size() != 8) {
                failed = true;
                return;
            }
            dialogs->addDialogInView(dialog, true);
            director->mainLoop(1.0f / 60);
            dialogs->removeAllDialog();
            // This frame is inside the timing, so work that the removal leaves to the next frame
            // is counted here.
            director->mainLoop(1.0f / 60);
        },
        [&] {
            // The confirm callback is empty, so the answer below measures the dialog alone and no
            // spending.
            HVRYesNoDlg* dialog = HVRYesNoDlg::show2BtnsDiaLog("Spend 250 gold to finish the queue now?", [] {},
                                                               nullptr, "Finish", "Cancel");
            if (!dialog) {
                failed = true;
                return;
            }
            director->mainLoop(1.0f / 60);
            dialog->keyPressedBtnOk();
            director->mainLoop(1.0f / 60);
        },
        "confirmation_ms");
    if (failed) state.SkipWithError("a dialog did not open with its rows");
    dialogs->removeAllDialog();
    director->end();
    leaveBenchFolder(writable);
}
BENCHMARK(BM_UpgradeDialogEightRows)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_UpgradeDialogEightRows",
              "the upgrade dialog opened with eight requirement rows, then closed",
              "one confirmation dialog opened and answered",
              "confirmation_ms",
              "ratio < 10");
