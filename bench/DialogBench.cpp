/*
 * Measures the whole life of a confirmation dialog, from being shown to being answered and
 * removed, in batches run against a started client. Director steps are driven by hand, so the
 * opening timeline advances by fixed amounts whatever the machine's speed. A counter raised by the
 * OK callback proves afterwards that the dialogs were answered.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Engine.h"
#include "Ext/HVRLoadSprite.h"
#include "RunFolder.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "BenchClient.h"
#include "Goals.h"
#include "Smoke.h"

using namespace engine;

// Opens and closes 1,000 confirmation dialogs one after another: each loads and binds its layout,
// plays its opening timeline (0.2 s in frames of 1/60 s), is answered with OK and leaves with the
// next frame.
static void BM_OpenAndCloseConfirmations(benchmark::State& state) {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-dialog-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    Director* director = Director::getInstance();
    const int count = static_cast<int>(state.range(0));
    long answers = 0;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            HVRYesNoDlg* dialog = HVRYesNoDlg::show2BtnsDiaLog("Spend 250 gold to finish the queue now?",
                                                               [&answers] { ++answers; }, nullptr, "Finish",
                                                               "Cancel");
            if (!dialog) {
                state.SkipWithError("the confirmation dialog did not open");
                break;
            }
            // Twelve steps cover the opening, and one more follows the answer, so a batch of 1,000
            // dialogs costs 13,000 director steps.
            for (int frame = 0; frame < 12; ++frame) director->mainLoop(1.0f / 60);
            dialog->keyPressedBtnOk();
            director->mainLoop(1.0f / 60);
        }
    }
    // Each dialog must raise the counter exactly once: three iterations of 1,000 have to end at
    // 3,000, and any other total marks the run as failed.
    if (answers != static_cast<long>(state.iterations()) * count) state.SkipWithError("an answer went missing");
    state.SetItemsProcessed(state.iterations() * count);
    HVRDialogController::getInstance()->removeAllDialog();
    director->end();
    leaveBenchFolder(writable);
}
// The argument arrives as state.range(0) and is appended to the benchmark's name, which is why the
// row below ends in /1000.
BENCHMARK(BM_OpenAndCloseConfirmations)->Arg(smoke::sized(1000, 50))->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_OpenAndCloseConfirmations/1000",
              "open and close 1,000 confirmation dialogs: layout load, binding, opening timeline, removal");
