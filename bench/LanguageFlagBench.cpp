/*
 * Times building the block of national flags, beside showing and answering one confirmation
 * dialog. The block is created on its own and not added to a dialog, while the confirmation goes
 * through the usual path of show, button and frame. Both bodies feed one sum, which keeps their
 * results in use.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "RunFolder.h"
#include "controller/HVRDialogController.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/setting/LanguageSettingView.h"
#include "BenchClient.h"
#include "Goals.h"
#include "Paired.h"

using namespace engine;

// The flag picker's block: 88 flag cells, each loading its layout and its picture, beside one
// confirmation dialog opened, answered and gone with the next frame, in the same run (counter
// "ratio"; goal within 20).
static void BM_NationalFlagBlock(benchmark::State& state) {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-flag-block-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    Director* director = Director::getInstance();
    size_t sink = 0;
    paired::run(
        state,
        [&] {
            // The reference is local to the round, so each round builds a new block instead of
            // reusing the last one.
            HVRSafeObject<LanguageSettingAndTranslationCell> block(LanguageSettingAndTranslationCell::create("0", true));
            sink += block ? block->getEntries()->count() : 0;
        },
        [&] {
            HVRYesNoDlg* dialog = HVRYesNoDlg::show("Fly this flag over the city?", [&sink] { ++sink; }, 0, false);
            // Answers the dialog directly, without a touch event. The frame that follows belongs
            // to the measured cost of closing it.
            if (dialog) dialog->keyPressedBtnOk();
            director->mainLoop(1.0f / 60);
        },
        "confirmation_ms");
    if (sink == 0) state.SkipWithError("the flag block stayed empty");
    benchmark::DoNotOptimize(sink);
    HVRDialogController::getInstance()->removeAllDialog();
    director->mainLoop(1 / 60.f);
    leaveBenchFolder(writable);
}
BENCHMARK(BM_NationalFlagBlock)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_NationalFlagBlock", "the national-flag block, 88 flag cells with their layouts",
              "one confirmation dialog opened and closed", "confirmation_ms", "ratio <= 20");
