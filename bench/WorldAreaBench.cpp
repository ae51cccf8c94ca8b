/*
 * Times how a large area reply gets into the world's tile table, against a bare JSON parse of the
 * same text. The text is built once, before timing, and wrapped in a dictionary that every
 * measured run passes to the scene again. A run waits for the workers and then turns the main loop
 * once, so the clock readings between those steps separate background from main-thread time. The
 * scene, the controller's table and the director are shared by the runs and torn down at the end.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "BenchWindow.h"
#include "Engine.h"
#include "Goals.h"
#include "Paired.h"
#include "controller/HVRThreadManager.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"

using namespace engine;
using nlohmann::json;

namespace {

constexpr int64_t kAreaNow = 1'700'000'000;
constexpr int kTiles = 500;

// A "world.get" reply's tiles around (600, 600): cities of other players (four-tile), march
// camps, resources and monsters, as full tile objects.
std::string tilesText() {
    json tiles = json::array();
    for (int k = 0; k < kTiles; ++k) {
        // Rows of 36 tiles, every second row: x runs from 582 to 617 and y from 589 to 615, so no
        // two records share an index. For k = 40, x is 586, y is 591 and the index 586 + 591 *
        // 1201 + 1 = 710378.
        const int x = 582 + (k % 36), y = 589 + (k / 36) * 2;
        const int index = x + y * 1201 + 1;
        json tile = {{"i", index}, {"asn", "ABC"}, {"afn", "The Alliance"}, {"oac", 3}, {"osl", 1}, {"honor", 10}};
        // The remainder deals the four kinds out evenly, 125 tiles of each.
        switch (k % 4) {
        case 0:
            tile.update({{"t", 1}, {"o", "Player" + std::to_string(k)}, {"l", 12}, {"pt", kAreaNow + 100}, {"ft", 0},
                         {"ai", "al-" + std::to_string(k % 7)}, {"aic", "icon"}, {"cf", "DE"}, {"pic", "g044"}});
            break;
        case 1:
            tile.update({{"t", 2}, {"o", "Player" + std::to_string(k)}, {"ai", "al-1"}});
            break;
        case 2:
            tile.update({{"t", 3}, {"t1", "2"}, {"v", 50000}, {"l", 5}, {"rt", kAreaNow + 3600}});
            break;
        default:
            tile.update({{"t", 9}, {"t1", "monster_1"}, {"mmhp", 100}, {"mchp", 80}, {"st", kAreaNow - 10}, {"rt", kAreaNow + 3600}});
            break;
        }
        tiles.push_back(tile);
    }
    return tiles.dump();
}

}  // namespace

// A 500-tile "world.get" reply handed to the world scene, parsed on the worker and written into
// the tables by the main thread's hand-over, beside nlohmann-json parsing the same bytes (goal:
// within 1.5x the parse). The counters split the figure into the worker's part (the hand-over of
// the text, the parse and the drawing order) and the main thread's (writing the records).
static void BM_WorldAreaReply(benchmark::State& state) {
    openBenchWindow();
    HVRGlobalData::purgeData();
    HVRClock::setDeviceTime(kAreaNow);
    // Differs from every owner name in the tiles ("Player0", "Player1" and so on), so none of them
    // carries the player's own name.
    HVRGlobalData::shared()->playerInfo.name = "Me";
    HVRWorldController* world = HVRWorldController::getInstance();
    world->purge();
    // The controller's time is in milliseconds while the clock and the tile times are in seconds,
    // hence the factor.
    world->resetTime(kAreaNow * 1000.0);
    world->worldActive = true;
    Director* director = Director::getInstance();
    HVRThreadManager* threads = HVRThreadManager::getInstance();
    FileUtils::getInstance()->setSearchPaths({HVR_RESOURCES_DIR});  // the world's map file
    HVRSafeObject<HVRWorldScene> scene(HVRWorldScene::create(Vec2(600, 600)));
    if (!scene) {
        state.SkipWithError("no world scene");
        return;
    }
    const std::string text = tilesText();
    HVRSafeObject<Dictionary> params(Dictionary::create());
    params->setObject(String::create(std::to_string(kAreaNow)), "timeStamp");
    params->setObject(String::create("600"), "x");
    params->setObject(String::create("600"), "y");
    params->setObject(String::create("1"), "t");
    params->setObject(String::create(text), "points");
    using Clock = std::chrono::steady_clock;
    double workerSec = 0, mainSec = 0;
    int runs = 0;
    paired::run(
        state,
        [&] {
            const Clock::time_point a = Clock::now();
            scene->callBackMapInfo(params.get());
            // Without this wait the main loop could turn before the parse is done, and the
            // worker's time would leak into the main thread's part or be missed.
            threads->waitForWorkers();
            const Clock::time_point b = Clock::now();
            director->mainLoop(0);
            const Clock::time_point c = Clock::now();
            workerSec += std::chrono::duration<double>(b - a).count();
            mainSec += std::chrono::duration<double>(c - b).count();
            ++runs;
        },
        [&] { benchmark::DoNotOptimize(json::parse(text)); }, "json_parse_ms");
    // The sums are averaged over the runs counted in the lambda; the check avoids dividing by
    // zero.
    if (runs > 0) {
        state.counters["worker_ms"] = workerSec * 1e3 / runs;
        state.counters["main_ms"] = mainSec * 1e3 / runs;
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["records"] = static_cast<double>(world->cityTable.size());
    // Repeated runs bring the same 500 indexes, so the table's size shows whether a whole reply
    // arrived, not how many did.
    if (scene->parsesApplied() == 0 || world->cityTable.size() < kTiles) state.SkipWithError("the reply was not applied");
    // Drains work still under way while the scene is alive, before its reference is dropped and
    // the table purged.
    threads->waitForWorkers();
    director->mainLoop(0);
    scene = nullptr;
    world->purge();
    director->end();
}
// With manual time the library reports the durations handed to it, so the JSON anchor run in the
// same iterations need not count.
BENCHMARK(BM_WorldAreaReply)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_WorldAreaReply",
              "a \"world.get\" reply of 500 tiles read on the worker and handed over on the main thread",
              "nlohmann-json parsing the same bytes",
              "json_parse_ms",
              "ratio <= 1.5");
