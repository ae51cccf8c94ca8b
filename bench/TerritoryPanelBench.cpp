/*
 * Times one frame update of an open fort panel against the bare cost of formatting and setting its
 * two texts. The benchmark starts a client on a temporary folder, enters the world scene, fills
 * one fort in the world's city table and opens the panel on it. The paired run then times both
 * sides, and a counter tells whether the panel's label shows the expected defence. The clock, the
 * texts and the fort's fields are all set before the panel is created.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchClient.h"
#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRSingleton.h"
#include "Goals.h"
#include "Paired.h"
#include "Ext/HVRIniParser.h"
#include "RunFolder.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/HVRSceneContainer.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/alliance/TerritoryInformationView.h"

using namespace engine;

namespace {

// Tile index in the form x + y * 1201 + 1, which starts at 1: for (604, 604) it is 604 + 725404 +
// 1 = 726009.
constexpr uint32_t kBenchFort = 604 + 604 * 1201 + 1;
constexpr int64_t kFortNow = 1'700'000'000;

}  // namespace

// The fort panel's frame update while the fort is being raised (defence and countdown redrawn),
// beside the bare texts of that frame: the same two texts formatted and set on two labels.
// Goal: under 5 µs.
static void BM_TerritoryFortFrame(benchmark::State& state) {
    HVRSingletonRegistry::purgeAll();
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-fort-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    Director* director = Director::getInstance();
    // Both sides look up their texts by these keys, so the patterns are fixed here; with no text
    // manager the step is passed over.
    if (HVRIniParser* texts = HVRLocalController::shared()->TextINIManager())
        texts->parseText("115345=Defence {0}\n115305=Building\n");
    HVRClock::setDeviceTime(kFortNow);
    HVRGlobalData::shared()->setWorldTime(kFortNow, 0);
    HVRSceneController* scenes = HVRSceneController::getInstance();
    scenes->addGUI();
    scenes->gotoLoading(false);
    scenes->gotoScene(HVRSceneController::kWorldSceneId, false, true, -1);
    // Gives the scene change five frames before the world is used; the scene id is checked further
    // down, before anything is timed.
    for (int i = 0; i < 5; ++i) director->mainLoop(1.0f / 60);
    HVRWorldController* world = HVRWorldController::getInstance();
    world->worldActive = true;
    HVRWorldCityInfo& fort = world->cityTable[kBenchFort];
    fort.setInfo(kBenchFort);
    fort.cityType = WORLD_CITY_ALLIANCE_FORT;
    fort.tabbr = "NRW";
    fort.tnickname = "North";
    auto& area = fort.areaDetail;
    area.state = AAREA_STATE_0;
    area.defence = 1000;
    area.maxDefence = 50000;
    area.buildSpeed = 3.5;
    // The fort's times are relative to the game's own time stamp: 600 seconds of building at 3.5 a
    // second add 2100 to the 1000, far below the maximum of 50000, and 7200 seconds remain for the
    // countdown.
    const double now = HVRGlobalData::shared()->getTimeStamp();
    area.startTime = now - 600;
    area.updateTime = now + 7200;
    TerritoryInformationView* view = TerritoryInformationView::create(fort);
    if (!view || scenes->getCurrentSceneId() != HVRSceneController::kWorldSceneId) {
        state.SkipWithError("no fort panel in the world");
        return;
    }
    HVRDialogController::getInstance()->addDialogInView(view, true);
    view->refreshView();
    HVRSafeObject<HVRLabel> defence(HVRLabel::create("", 20.0f)), countdown(HVRLabel::create("", 20.0f));
    paired::run(
            state, [&] { view->update(1.0f / 60); },
            [&] {
                char number[32];
                // "%.f" prints no decimals, so the number reads "3100", the same digits the
                // "drawn" counter looks for.
                std::snprintf(number, sizeof number, "%.f", 1000 + 600 * 3.5);
                defence->setString(HVRRecordHelpers::text("115345", {number}) + "/" + std::to_string(area.maxDefence));
                countdown->setString(HVRRecordHelpers::text("115305") + ": " +
                                     HVRCommonUtils::timeLeftToCountDown(7200, ":"));
            },
            "bare_texts_ms");
    // 1 when the frames drew the raised defence (1000 + 600 s x 3.5).
    state.counters["drawn"] = view->getDefLabel() && view->getDefLabel()->getString().find("3100") != std::string::npos;
    // Dialogs and queued requests are dropped while their controllers still exist; the purge and
    // the director's end follow, and the folder is left last.
    HVRDialogController::getInstance()->removeAllDialog();
    HVRNetController::shared()->clearRequestQueue();
    HVRSingletonRegistry::purgeAll();
    director->end();
    leaveBenchFolder(writable);
}
BENCHMARK(BM_TerritoryFortFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_TerritoryFortFrame",
              "the fort panel's frame update while the fort is raised",
              "the same two texts formatted and set on two labels",
              "bare_texts_ms",
              "time_us < 5");
