#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "Engine.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNumberText.h"
#include "RunFolder.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRWorldMapData.h"
#include "scene/HVRSceneContainer.h"
#include "scene/world/HVRWorldController.h"
#include "view/world/HVRResourceTileInfoDlg.h"
#include "BenchClient.h"
#include "Goals.h"
#include "Paired.h"

using namespace engine;

namespace {

// The player's own farm with a gathering march fast enough that the collected amount changes
// almost every frame.
HVRResourceTileInfoDlg* openResourceInfo() {
    HVRGlobalData::shared()->playerInfo.name = "Tester";
    HVRWorldCityInfo tile;
    tile.setInfo(722405);
    tile.cityType = WORLD_CITY_RESOURCE;
    tile.resource.type = 3;
    tile.resource.level = 5;
    tile.resourceTypeText = "3";
    tile.ownerName = "Tester";
    HVRResourceTileInfoDlg::Gathering gathering;
    gathering.load = 2000000000;
    gathering.speed = 48;
    gathering.start = HVRWorldController::getInstance()->getTime() - 60000;
    HVRResourceTileInfoDlg* dialog = HVRResourceTileInfoDlg::create(tile, gathering, 500000);
    if (dialog) HVRDialogController::getInstance()->addDialog(dialog, false, true);
    return dialog;
}

}  // namespace

// One frame update of the resource tile's information dialog, 1/48 s later on the server clock each
// time (the collected amount and its text change every frame); anchor: the same two texts formatted
// by hand.
static void BM_ResourceTileInfoFrame(benchmark::State& state) {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-worlddialogs-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    HVRResourceTileInfoDlg* dialog = openResourceInfo();
    if (!dialog) {
        state.SkipWithError("the dialog did not open");
    } else {
        HVRResourceTileInfoDlg::Gathering gathering;
        gathering.load = 2000000000;
        gathering.speed = 48;
        std::string texts;
        double now = 0;
        double frameTime = HVRWorldController::getInstance()->getTime();
        paired::run(
            state,
            [&] {
                // A frame later on the server clock: the collected amount changes every frame.
                frameTime += 1000.0 / 48;
                HVRWorldMapData::shared()->resetTime(frameTime);
                dialog->update(1.0f / 48);
            },
            [&] {
                now += 1000.0 / 48;
                texts = CC_CMDITOA(HVRResourceTileInfoDlg::collectedAt(gathering, now)) +
                        HVRCommonUtils::timeLeftToCountDown(static_cast<int>(now / 1000), ":");
                benchmark::DoNotOptimize(texts);
            },
            "format_ms");
    }
    HVRDialogController::getInstance()->removeAllDialog();
    Director::getInstance()->end();
    leaveBenchFolder(writable);
}
BENCHMARK(BM_ResourceTileInfoFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_ResourceTileInfoFrame",
              "one frame update of the resource tile's information",
              "the same two texts formatted by hand",
              "format_ms",
              "time_us < 5");
