#include <benchmark/benchmark.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "BenchWindow.h"
#include "Engine.h"
#include "Goals.h"
#include "Paired.h"
#include "Smoke.h"
#include "Ext/HVRXMLParser.h"
#include "controller/HVRLocalController.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"

using namespace engine;

namespace {

constexpr int64_t kNow = 1'700'000'000;

// The pictures a resource field draws, as the world's sprite sheets give them (without them every
// field would ask the disk and log the miss).
void addFieldPictures() {
    TextureCache::getInstance()->addImage("bench_world_sheet.png", Size(512, 512));
    auto add = [](const std::string& name) {
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("bench_world_sheet.png", Rect(0, 0, 64, 64)),
                                                        name);
    };
    for (int i = 1; i <= 15; ++i) add("Field_water_" + std::to_string(i) + ".png");
    add("building_level_overlay.png");
    add("0017.png");
}

// The client's window with a world scene centred on (600, 600) for a signed-in player.
HVRWorldScene* startWorld() {
    openBenchWindow();
    Director* director = Director::getInstance();
    FileUtils::getInstance()->setSearchPaths({HVR_RESOURCES_DIR});
    addFieldPictures();
    director->runWithScene(Scene::create());
    HVRClock::setDeviceTime(kNow);
    HVRWorldController* world = HVRWorldController::getInstance();
    world->resetTime(kNow * 1000.0);
    world->marchViewActive = true;
    HVRGlobalData::shared()->playerInfo.uid = "u-1";
    HVRWorldScene* scene = HVRWorldScene::create(Vec2(600, 600));
    if (scene) director->getRunningScene()->addChild(scene);
    return scene;
}

// A resource field record at every tile of the window around the centre.
void fillWindow(const Vec2& centre) {
    auto& table = HVRWorldController::getInstance()->cityTable;
    for (unsigned index : HVRWorldScene::getCurrentTile(centre)) {
        if (index < 1 || index > HVRWorldScene::kMaxIndex) continue;
        HVRWorldCityInfo& info = table[index];
        info.setInfo(index);
        info.cityType = WORLD_CITY_RESOURCE;
        info.parentCityIndex = static_cast<int>(index);
    }
}

void endWorld() {
    Director::getInstance()->end();
    HVRSingleton<HVRWorldController>::purge();
    HVRGlobalData::purgeData();
    HVRClock::useSystemClock();
}

}  // namespace

// One frame of the world scene with every tile of the window in the table (592 fields) and 41
// pending tiles to draw, beside 592 plain look-ups of the window's tiles in the same table (goal:
// the frame under 0.5 ms).
static void BM_WorldSceneFrame(benchmark::State& state) {
    HVRWorldScene* scene = startWorld();
    if (!scene) {
        state.SkipWithError("no world scene");
        return;
    }
    fillWindow(Vec2(600, 600));
    auto& table = HVRWorldController::getInstance()->cityTable;
    for (auto& entry : table) scene->createCity(entry.second);
    const std::vector<unsigned> window = HVRWorldScene::getCurrentTile(Vec2(600, 600));
    std::vector<unsigned> pending(window.begin(), window.begin() + HVRWorldScene::kMaxCitiesPerFrame);
    long found = 0;
    paired::run(
        state,
        [&] {
            {
                std::lock_guard<std::mutex> lock(scene->pendingMutex);
                scene->pendingCities = pending;
                scene->hasPendingCities = true;
            }
            scene->update(1.0f / 60);
        },
        [&] {
            for (unsigned index : window) found += table.find(index) != table.end();
        },
        "lookups_ms");
    benchmark::DoNotOptimize(found);
    state.counters["tiles"] = static_cast<double>(table.size());
    if (!scene->pendingCities.empty()) state.SkipWithError("the frame left tiles pending");
    endWorld();
}
BENCHMARK(BM_WorldSceneFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_WorldSceneFrame",
              "one world frame with the full 592-tile window and 41 tiles pending",
              "592 plain look-ups in the tile table",
              "lookups_ms",
              "time_ms < 0.5");

// 200 re-centrings across the kingdom, each followed by the window's tiles entering the table as
// an area reply brings them: the records the table holds at the end (goal: under 15,000).
static void BM_WorldRecentring(benchmark::State& state) {
    HVRWorldScene* scene = startWorld();
    if (!scene) {
        state.SkipWithError("no world scene");
        return;
    }
    auto& table = HVRWorldController::getInstance()->cityTable;
    size_t most = 0;
    const int centres = smoke::sized(200, 10);
    for (auto _ : state) {
        table.clear();
        for (int i = 0; i < centres; ++i) {
            const Vec2 centre(static_cast<float>((i * 37) % 1201), static_cast<float>((i * 53 + 300) % 1201));
            scene->gotoTilePoint(centre, true);
            fillWindow(centre);
            most = std::max(most, table.size());
        }
    }
    state.counters["records"] = static_cast<double>(table.size());
    state.counters["most_records"] = static_cast<double>(most);
    if (most >= 15000) state.SkipWithError("the tile table grew past 15,000 records");
    endWorld();
}
BENCHMARK(BM_WorldRecentring)->Unit(benchmark::kMillisecond)->Iterations(1);
HVR_BENCH_ROW("BM_WorldRecentring",
              "200 re-centrings across the kingdom (counter `most_records`: the records the tile table keeps)",
              "",
              "",
              "most_records < 15000");

// The influence zones of 100 player cities of levels 6 to 10 of four alliances in the window
// around (600, 600), each claiming the full 12 x 12 shape: addConflictArea (the zones, their
// sub-cells, the outline's vertex cells and sprites) beside marking the same sub-cells in a plain
// hash set (goal: within 3 x of the anchor).
static void BM_ConflictAreaOf100Cities(benchmark::State& state) {
    HVRWorldScene* scene = startWorld();
    if (!scene) {
        state.SkipWithError("no world scene");
        return;
    }
    std::string database = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<tables><Group id=\"zone\">";
    for (int level = 6; level <= 10; ++level) {
        database += "<ItemSpec id=\"" + std::to_string(level + 44794) + "\"";
        for (int k = 1; k <= 12; ++k) database += " k" + std::to_string(k) + "=\"4095\"";
        database += "/>";
    }
    database += "</Group></tables>";
    HVRLocalController::shared()->DBXMLManager()->initWithText(database);
    for (int total = 1; total <= 14; ++total)
        SpriteFrameCache::getInstance()->addSpriteFrame(
            SpriteFrame::create("bench_world_sheet.png", Rect(0, 0, 64, 32)), "range_" + std::to_string(total) + ".png");
    HVRWorldController* world = HVRWorldController::getInstance();
    const Vec2 centre = scene->getMapCentreTile();
    const int cx = static_cast<int>(centre.x), cy = static_cast<int>(centre.y);
    std::vector<std::pair<int, int>> cities;
    for (int i = 0; i < 100; ++i) {
        const int x = cx - 13 + (i % 10) * 3, y = cy - 13 + (i / 10) * 3;
        const unsigned index = static_cast<unsigned>(x + y * 1201 + 1);
        HVRWorldCityInfo& info = world->cityTable[index];
        info.setInfo(index);
        info.cityType = WORLD_CITY_PLAYER;
        info.parentCityIndex = static_cast<int>(index);
        info.ownerName = "lord-" + std::to_string(i);
        HVRPlayerTileInfo& owner = world->playerTileTable[info.ownerName];
        owner.level = 6 + i % 5;
        owner.allianceId = "al-" + std::to_string(i % 4);
        cities.emplace_back(x, y);
    }
    std::unordered_set<int64_t> marked;
    size_t pieces = 0;
    paired::run(
        state, [&] { scene->addConflictArea(); },
        [&] {
            marked.clear();
            for (const auto& city : cities)
                for (int dx = -5; dx <= 6; ++dx)
                    for (int dy = -5; dy <= 6; ++dy) {
                        const int64_t tx = city.first - dx, ty = city.second - dy;
                        for (int j = 0; j < 4; ++j)
                            for (int k = 0; k < 4; ++k) marked.insert((4 * ty + k) * 4804 + 4 * tx + j);
                    }
        },
        "hash_set_ms");
    pieces = scene->conflictZones().pieces().size();
    state.counters["pieces"] = static_cast<double>(pieces);
    state.counters["sub_cells"] = static_cast<double>(marked.size());
    if (pieces == 0) state.SkipWithError("no outline drawn");
    endWorld();
}
BENCHMARK(BM_ConflictAreaOf100Cities)->UseManualTime()->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_ConflictAreaOf100Cities",
              "the influence zones of 100 cities drawn by `addConflictArea`",
              "marking the same sub-cells in a plain hash set",
              "hash_set_ms",
              "ratio <= 3");
