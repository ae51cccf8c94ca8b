#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "Engine.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRXMLParser.h"
#include "RunFolder.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/building/HVRBuilding.h"
#include "scene/building/HVRBuildingBtnMenu.h"
#include "scene/building/HVRBuildingScene.h"
#include "scene/world/HVRWorldController.h"
#include "Goals.h"
#include "Paired.h"

using namespace engine;

namespace {

constexpr int kTouchNow = 1700000000;
constexpr int kTouchTypes[] = {400000, 403000, 411000, 412000, 413000, 414000, 415000, 423000, 424000, 425000};

// The city's building types in the game database, each with the layout of two sprites and a
// touch area the building nodes load.
void writeCityFiles(const std::string& folder) {
    std::filesystem::create_directories(folder + "ccbi");
    std::string database = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<tables>\n  <Group id=\"building\">\n";
    for (int type : kTouchTypes) {
        const std::string id = std::to_string(type);
        database += "    <ItemSpec id=\"" + id + "\" name=\"n" + id + "\" pic=\"pic" + id +
                    "\" time=\"600\" wood=\"50\" food=\"50\" num=\"5\" building=\"400000;1\"/>\n";
        std::ofstream(folder + "ccbi/pic" + id + "_1_1.ccbi") << R"({"root": {"class": "Node", "children": [
            {"class": "Node", "children": [
                {"class": "Sprite", "member": "m_spr", "properties": {"frame": "body.png", "position": [10, 20]}},
                {"class": "Sprite", "properties": {"frame": "roof.png", "position": [30, 40]}}]},
            {"class": "Node", "member": "m_touchNode", "properties": {"size": [300, 200]}}]}})";
    }
    HVRLocalController::shared()->DBXMLManager()->initWithText(database + "  </Group>\n</tables>\n");
}

// A large city of 42 idle buildings on positions 0 to 41 (one main building at level 10), shown
// by a city scene on the running scene with its camera, its layouts in the scratch folder, its
// sheets' frames on one texture.
HVRBuildingScene* enterLargeCity(const std::string& scratch) {
    HVRClock::setDeviceTime(kTouchNow);
    HVRGlobalData::purgeData();
    HVRBuildingController::purgeData();
    openBenchWindow();
    Director* director = Director::getInstance();
    director->runWithScene(Scene::create());
    writeCityFiles(scratch);
    FileUtils::getInstance()->setSearchPaths({scratch, HVR_RESOURCES_DIR});
    const char* texture = "Imperial/city-touch-bench.png";
    TextureCache::getInstance()->addImage(texture, Size(1024, 1024));
    for (const char* frame : {"pic400000_2.png", "pic423000_2.png", "pic419000_2.png", "pic412000_2.png",
                              "pic401000_2.png", "build_tile_1.png", "build_tile_3.png", "build_lock.png", "body.png",
                              "roof.png", "lv_0_s.png", "lv_1_s.png", "lv_2_s.png", "lv_3_s.png", "lv_4_s.png",
                              "lv_5_s.png", "lv_6_s.png", "lv_7_s.png", "lv_8_s.png", "lv_9_s.png", "missle_lock.png",
                              "Tile_frame.png", "build_info_bg1.png", "bingying3_lock.png"})
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(texture, Rect(0, 0, 200, 120)), frame);
    HVRGlobalData* game = HVRGlobalData::shared();
    game->setWorldTime(kTouchNow, 0);
    game->setPlayerForce(1);
    game->publishRegion = "global";
    for (int position = 0; position < HVRBuildingScene::kPositions; ++position) {
        const int type = position == 0 ? kTouchTypes[0] : kTouchTypes[1 + position % 9];
        const int key = HVRBuildingController::getBuildKey(type, position);
        HVRFunBuildInfo record(HVRRecordHelpers::dbItem(std::to_string(type)));
        record.key = key;
        record.pos = position;
        record.level = position == 0 ? 10 : 1 + position % 20;
        record.state = FUN_BUILD_IDLE;
        record.uuid = "b-" + std::to_string(position);
        game->buildings[key] = record;
    }
    game->initFinished = true;
    // A city that stands on the map (no crash view over it).
    HVRWorldController::getInstance()->setOwnCityPoint(Vec2(600, 600));
    HVRBuildingScene* city = HVRBuildingScene::create(1);
    director->getRunningScene()->addChild(city);
    for (int frame = 0; frame < 600 && !city->isBuildingsReady(); ++frame) director->mainLoop(1.0f / 60);
    return city;
}

// The window point of the middle of a building's touch area.
Vec2 middleOf(HVRBuilding* node) {
    Node* area = node->getTouchNode();
    const Size size = area->getContentSize();
    return area->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}

// One tap through the camera on one of 42 buildings: from the finger lifted to the ring open
// over the building (the node's tap runs in the director step of its 0.1 s delay), beside the
// bare hit test of the same touch over the 42 nodes' touch areas in the same run. The finger's
// touch down (the scene's own hit test) is counted apart (`touch_down_ms`), and of the figure the
// lift's dispatch to the scene's tap end (`lift_ms`), the rest being the node's delayed tap.
void BM_CityTapToRing(benchmark::State& state) {
    const std::string scratch = (std::filesystem::temp_directory_path() / "hvr-city-touch-bench/").string();
    HVRBuildingScene* city = enterLargeCity(scratch);
    Director* director = Director::getInstance();
    GLView* view = director->getOpenGLView();
    HVRBuildingBtnMenu* ring = city ? city->getBuildingBtnMenu() : nullptr;
    if (!city || !city->isBuildingsReady() || !ring) {
        state.SkipWithError("the city did not come up");
        return;
    }
    // Buildings inside the window, tapped in turn.
    std::vector<int> keys;
    for (const auto& [key, node] : city->getSceneBuildings()) {
        const Vec2 point = middleOf(node);
        if (point.x > 0 && point.y > 0 && point.x < 640 && point.y < 852) keys.push_back(key);
    }
    if (keys.empty()) {
        state.SkipWithError("no building in the window");
        return;
    }
    HVRSafeObject<Touch> touch = new Touch();
    touch->release();
    std::vector<double> ratios;
    double anchorSeconds = 0, downSeconds = 0, liftSeconds = 0;
    size_t turn = 0, opened = 0;
    int hit = -1;
    for (auto _ : state) {
        state.PauseTiming();
        const int key = keys[turn++ % keys.size()];
        const Vec2 point = middleOf(city->getBuildingNode(key));
        touch->setTouchInfo(0, point, true);
        const auto downStart = paired::Clock::now();
        view->touchBegan(0, point);
        downSeconds += std::chrono::duration<double>(paired::Clock::now() - downStart).count();
        state.ResumeTiming();

        const auto start = paired::Clock::now();
        view->touchEnded(0, point);
        const auto lifted = paired::Clock::now();
        director->mainLoop(0.1f);
        const auto middle = paired::Clock::now();
        liftSeconds += std::chrono::duration<double>(lifted - start).count();
        int best = 99999;
        for (int position = 0; position < HVRBuildingScene::kPositions; ++position) {
            HVRBuilding* node = city->getBuildingNodeAt(position);
            if (node && node->getTouchNode() && isTouchInside(node->getTouchNode(), touch.get()) &&
                node->getTouchPriority() < best) {
                best = node->getTouchPriority();
                hit = position;
            }
        }
        const auto end = paired::Clock::now();
        benchmark::DoNotOptimize(hit);
        const double figure = std::chrono::duration<double>(middle - start).count();
        const double anchor = std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(figure);
        anchorSeconds += anchor;
        ratios.push_back(anchor > 0 ? figure / anchor : 0);

        state.PauseTiming();
        if (ring->isVisible() && ring->getShownKey() == key) ++opened;
        // The ring closed and the selection forgotten; the tap locks and the node's re-arm run out.
        city->closeBuildingButton();
        city->onResetLastBuildId();
        for (int frame = 0; frame < 6; ++frame) director->mainLoop(0.1f);
        state.ResumeTiming();
    }
    if (ratios.empty()) return;
    if (opened != ratios.size()) state.SkipWithError("a tap did not open its building's ring");
    state.counters["hit_test_ms"] = anchorSeconds * 1e3 / static_cast<double>(ratios.size());
    state.counters["touch_down_ms"] = downSeconds * 1e3 / static_cast<double>(ratios.size());
    state.counters["lift_ms"] = liftSeconds * 1e3 / static_cast<double>(ratios.size());
    state.counters["ratio"] = paired::median(ratios);
    state.counters["buildings"] = static_cast<double>(city->getSceneBuildings().size());
    city->removeFromParent();
    director->mainLoop(0.1f);
    leaveBenchFolder(scratch);
}
BENCHMARK(BM_CityTapToRing)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_CityTapToRing",
              "a tap through the camera on one of 42 buildings to the building's ring open",
              "the bare hit test of the same touch over the 42 touch areas",
              "hit_test_ms",
              "time_ms < 0.2");

}  // namespace
