/*
 * Measures the settings menu being opened and closed against one confirmation dialog being opened
 * and answered. The shared data is first set for a game master, which decides how many entries the
 * menu has. Both halves then take the same course of showing, running a frame, closing and running
 * another frame, so the frames weigh equally on both sides.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "Engine.h"
#include "RunFolder.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/setting/HVRSettingDlg.h"
#include "BenchClient.h"
#include "Goals.h"
#include "Paired.h"

using namespace engine;

// The settings menu of a game master (fifteen entries in four rows) made, opened full screen,
// shown for a frame and closed, beside one confirmation dialog opened, shown for a frame and
// answered in the same run (counter "ratio": menu / confirmation; goal under 5).
static void BM_SettingMenuFifteenEntries(benchmark::State& state) {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-setting-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    HVRGlobalData* data = HVRGlobalData::shared();
    data->publishRegion = "market_global";
    // Region and flag are set before the first menu is made, as the check for fifteen entries
    // below counts on them.
    data->playerInfo.gmFlag = 1;
    Director* director = Director::getInstance();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    bool failed = false;
    paired::run(
        state,
        [&] {
            HVRSettingDlg* menu = HVRSettingDlg::create();
            if (!menu || menu->getEntries().size() != 15) {
                // The return leaves only this pass, so the failure is kept in a flag and reported
                // once the run is over.
                failed = true;
                return;
            }
            dialogs->addDialogInView(menu, true);
            // The frame gets a fixed step of a sixtieth of a second, whatever the real time spent.
            // The f matters: 1 / 60 in integers would be 0.
            director->mainLoop(1.0f / 60);
            dialogs->removeAllDialog();
            // A frame after the closing keeps any work it leaves behind in this half, out of the
            // anchor's time.
            director->mainLoop(1.0f / 60);
        },
        [&] {
            HVRYesNoDlg* dialog = HVRYesNoDlg::show2BtnsDiaLog("Spend 250 gold to finish the queue now?", [] {},
                                                               nullptr, "Finish", "Cancel");
            if (!dialog) {
                failed = true;
                return;
            }
            director->mainLoop(1.0f / 60);
            // Answers by calling the button's handler directly, so the empty callback passed above
            // is the one meant to run.
            dialog->keyPressedBtnOk();
            director->mainLoop(1.0f / 60);
        },
        "confirmation_ms");
    if (failed) state.SkipWithError("the menu or the confirmation did not open");
    // Clears away a dialog that may still be open before the director ends.
    dialogs->removeAllDialog();
    director->end();
    leaveBenchFolder(writable);
}
BENCHMARK(BM_SettingMenuFifteenEntries)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_SettingMenuFifteenEntries",
              "the settings menu of a game master (15 entries) opened and closed",
              "one confirmation dialog opened and answered",
              "confirmation_ms",
              "ratio < 5");
