/*
 * Times two kingdom views over one world scene: the map of kingdoms, frame by frame, and the
 * minimap, from creation to removal. Both start from the same fixed clock, player and scene, and
 * end by purging the shared controller and data, so neither inherits state from the other. The
 * kingdoms benchmark times itself by hand, which lets it rebuild its map and run its comparison
 * loop outside the reported time. The minimap benchmark leaves timing to the library, so its whole
 * loop body counts.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "BenchWindow.h"
#include "Engine.h"
#include "Goals.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "model/HVRServerListInfo.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"
#include "view/dialog/kingdom/HVRMinimapLayer.h"
#include "view/dialog/kingdom/HVRServerListLayer.h"

using namespace engine;

namespace {

using MinimapClock = std::chrono::steady_clock;

// Uses the steady clock, which never runs backwards, so an interval can't come out negative when
// the system time is adjusted.
double minimapSecondsSince(MinimapClock::time_point start) { return std::chrono::duration<double>(MinimapClock::now() - start).count(); }

// The client's window with a world scene on (600, 600) for a player of kingdom 1 (outside an alliance, so that
// no request piles up).
HVRWorldScene* startMinimapWorld() {
    openBenchWindow();
    Director* director = Director::getInstance();
    FileUtils::getInstance()->setSearchPaths({HVR_RESOURCES_DIR});
    director->runWithScene(Scene::create());
    HVRClock::setDeviceTime(1'700'000'000);
    HVRWorldController* world = HVRWorldController::getInstance();
    // The world takes milliseconds where the device clock takes seconds. The factor is a double
    // because the product would overflow a 32-bit int.
    world->resetTime(1'700'000'000 * 1000.0);
    world->setOwnCityPoint(Vec2(300, 300));
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    player.uid = "u-1";
    player.serverId = 1;
    player.viewServerId = 1;
    // The clock, the city point and the player are set before the scene is created, so it never
    // sees them unset. A null scene is returned to the caller, which must check it.
    HVRWorldScene* scene = HVRWorldScene::create(Vec2(600, 600));
    if (scene) director->getRunningScene()->addChild(scene);
    UserDefault::getInstance()->setBoolForKey(HVRMinimapLayer::kOpenedKey, true);
    return scene;
}

// Ends the director first, while the controller and data its scene may use still exist, then drops
// both and undoes the fixed clock set at the start.
void endMinimapWorld() {
    Director::getInstance()->end();
    HVRSingleton<HVRWorldController>::purge();
    HVRGlobalData::purgeData();
    HVRClock::useSystemClock();
}

// 300 kingdoms on a 20 x 15 block of grid points, the own kingdom first; pictures of 100 x 100.
void listBenchKingdoms() {
    TextureCache::getInstance()->addImage("bench_kingdoms_sheet.png", Size(256, 256));
    for (int n = 1; n <= 6; ++n)
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("bench_kingdoms_sheet.png", Rect(0, 0, 100, 100)),
                                                        "server_" + std::to_string(n) + ".png");
    auto& list = HVRWorldController::getInstance()->serverList;
    list.clear();
    for (int i = 0; i < 300; ++i) {
        HVRServerListInfo info;
        info.id = i + 1;
        info.name = "Kingdom " + std::to_string(i + 1);
        // Twenty to a row, counted from 1: i = 0 lands on (1, 1), i = 20 on (1, 2) and i = 299 on
        // (20, 15).
        info.x = i % 20 + 1;
        info.y = i / 20 + 1;
        // Cycles through 1 to 6, matching the six frames registered above, so each kingdom has a
        // picture to find.
        info.picture = i % 6 + 1;
        info.kingName = i % 2 ? "King" : "";
        list.push_back(info);
    }
}

}  // namespace

// One frame of the kingdoms map with 300 kingdoms: nine kingdoms drawn with their lines and every
// label and flag tested against the window, beside 300 plain position checks of the same labels
// (goal: the frame under 0.5 ms). The board's culling is checked on the labels far away.
static void BM_KingdomsMapFrame(benchmark::State& state) {
    HVRWorldScene* scene = startMinimapWorld();
    if (!scene) {
        state.SkipWithError("no world scene");
        return;
    }
    listBenchKingdoms();
    HVRSafeObject<HVRServerListLayer> map;
    double anchorSeconds = 0;
    long inside = 0;
    for (auto _ : state) {
        // A map that has drawn all 300 cells has no more to build, so a new one replaces it before
        // the timer starts. This keeps cell building in the measured updates.
        if (!map || map->getCellsDrawn() >= 300) {
            if (map) map->removeFromParent();
            map = HVRServerListLayer::create();
            scene->addChild(map.get());
        }
        const MinimapClock::time_point start = MinimapClock::now();
        map->update(1.0f / 60);
        // Only the update above is reported as the iteration's time; the label checks below add to
        // their own total.
        state.SetIterationTime(minimapSecondsSince(start));
        const MinimapClock::time_point anchorStart = MinimapClock::now();
        const Size window = Director::getInstance()->getWinSize();
        for (Node* label : map->getLabelNode()->getChildren()) {
            const Vec2 at = label->getPosition();
            // Adds 1 for each label within 300 points of the window. With a window 640 wide, x may
            // run from -300 to 940.
            inside += at.x >= -300 && at.x <= window.width + 300 && at.y >= -300 && at.y <= window.height + 300;
        }
        anchorSeconds += minimapSecondsSince(anchorStart);
    }
    // Uses the sum, so that the compiler can't drop the position checks as dead code.
    benchmark::DoNotOptimize(inside);
    // Average per iteration in milliseconds: 0.002 seconds over 1,000 iterations gives 0.002.
    state.counters["plain_checks_ms"] = anchorSeconds * 1000 / static_cast<double>(state.iterations());
    if (map) map->removeFromParent();
    // The map's reference is dropped before the director and the world go.
    map = nullptr;
    endMinimapWorld();
}
BENCHMARK(BM_KingdomsMapFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_KingdomsMapFrame",
              "one kingdoms-map frame with 300 kingdoms",
              "300 plain position checks",
              "plain_checks_ms",
              "time_ms < 0.5");

// The minimap opened and its reply with the leader and 200 members read and marked (goal: under
// 5 ms).
static void BM_MinimapOpenWithMembers(benchmark::State& state) {
    HVRWorldScene* scene = startMinimapWorld();
    if (!scene) {
        state.SkipWithError("no world scene");
        return;
    }
    Dictionary* reply = Dictionary::create();
    reply->setObject(String::create("720000"), "pointId");
    Array* members = Array::create();
    for (int i = 0; i < 200; ++i) {
        Dictionary* member = Dictionary::create();
        // Spreads the members over 1 to 1442401 (1201 x 1201) without repeats, as 7919 shares no
        // factor with that size. The remainder first wraps at i = 183, which gives 6777.
        member->setObject(String::create(std::to_string(1 + (i * 7919) % 1442401)), "pointId");
        members->addObject(member);
    }
    reply->setObject(members, "memberPointId");
    // Holds the reply for the whole run, since every iteration reads the same dictionary.
    HVRSafeObject<Dictionary> held(reply);
    size_t marks = 0;
    for (auto _ : state) {
        HVRMinimapLayer* minimap = HVRMinimapLayer::create();
        scene->addChild(minimap);
        minimap->onMemberDataBack(reply);
        marks = minimap->getMarkBatch()->getChildrenCount();
        // Detached within the iteration, so minimaps don't pile up in the scene and slow later
        // rounds.
        minimap->removeFromParent();
    }
    state.counters["marks"] = static_cast<double>(marks);
    // Guards against a fast time earned by skipping members. It looks at the last iteration's
    // count, which also includes marks other than the members'.
    if (marks < 200) state.SkipWithError("fewer marks than members");
    endMinimapWorld();
}
BENCHMARK(BM_MinimapOpenWithMembers)->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_MinimapOpenWithMembers", "the minimap opened with 202 marks", "", "", "time_ms < 5");
