#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "Engine.h"
#include "Ext/GUI/HVRTitanCharacter.h"
#include "Ext/HVRXMLParser.h"
#include "Goals.h"
#include "Paired.h"
#include "controller/HVRLocalController.h"
#include "model/HVRGlobalData.h"
#include "scene/Titan/HVRTitanController.h"
#include "scene/Titan/HVRTitanDrops.h"
#include "scene/Titan/HVRTitanScene.h"

using namespace engine;

namespace {

// One level of ten enemies that a hero of 6000 a second kills one every tenth of a second.
const char* const kTitanBenchDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<tables>
  <Group id="Titan">
    <ItemSpec id="26000001" times="5" singlenum="10" singleblood="600" icon="orc" supply="4" bossblood="5e4"
      bossicon="ogre" bosssupply="40" bosstime="30" reward="1;10" reward2="" reward3="" bossreward="2;30|5;70"/>
  </Group>
  <Group id="titan_set">
    <ItemSpec id="2600000" k1="1" k2="2"/>
    <ItemSpec id="2810001" hung_harm="6000" point_harm="20" skill=""/>
  </Group>
</tables>
)";

}  // namespace

// One frame of the titan game in its scene with a wave of ten figures on stage and both drop pools
// showing (100 light balls, 30 scrolls): the scene's frame step (the controller's damage, kills,
// drops, a new wave every tenth frame or so, the drops' rest times) and the director's frame that
// animates and draws it all. The anchor, in the same iterations: the director's frame alone over
// the same stage. Between iterations, untimed, the pools are filled up again.
static void BM_TitanFrameTenEnemies(benchmark::State& state) {
    openBenchWindow();
    FileUtils::getInstance()->setSearchPaths({HVR_RESOURCES_DIR});
    HVRGlobalData::shared()->publishRegion = "market_global";
    Director* director = Director::getInstance();
    director->runWithScene(Scene::create());
    director->mainLoop(1.0f / 60);
    HVRLocalController::shared()->DBXMLManager()->initWithText(kTitanBenchDatabase);
    // The figures' frames and the drops' pictures, as the scene's sheets hold them.
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    for (int n = 0; n < HVRTitanCharacter::kAnimFrames; ++n)
        for (const char* stem : {"orc_SW_standby_", "orc_SW_die_"})
            frames->addSpriteFrame(SpriteFrame::create("ui_wood.png", Rect(0, 0, 40, 40)), std::string(stem) + std::to_string(n) + ".png");
    for (int n = 70; n <= 72; ++n)
        frames->addSpriteFrame(SpriteFrame::create("ui_wood.png", Rect(0, 0, 40, 40)), "Effect_05" + std::to_string(n) + ".png");
    for (const char* picture : {HVRTitanScroll::kPicture, HVRTitanLightBall::kPicture})
        TextureCache::getInstance()->addImage(picture, Size(40, 40));
    HVRTitanController::destroyInstance();
    HVRTitanController* titan = HVRTitanController::getInstance();
    HVRTitanScene* scene = HVRTitanScene::create();
    if (!scene || !scene->getEnemyNode(HVRTitanController::kMaxEnemies - 1)) {
        state.SkipWithError("the titan scene or its layout did not load");
        return;
    }
    director->getRunningScene()->addChild(scene);
    // The server state as "get.hung" brings it.
    Dictionary* params = Dictionary::create();
    for (const char* key : {"currHungLevel", "hungLevel"}) params->setObject(String::create("1"), key);
    params->setObject(String::create("999999"), "remainKillNum");
    titan->initBaseData(params);
    titan->start();
    // The frame step is timed by hand: the director's own frame is the anchor.
    scene->unschedule(HVRTitanScene::kFrameKey);
    const float dt = 1.0f / 60;

    std::vector<double> ratios;
    double anchorSeconds = 0;
    bool anchorFirst = false;
    auto figure = [&] {
        scene->onEnterFrame(dt);
        director->mainLoop(dt);
    };
    auto anchor = [&] { director->mainLoop(dt); };
    for (auto _ : state) {
        while (scene->showingLightBalls() < HVRTitanScene::kLightBallPool) scene->dropLightBall(Vec2(400, 300), 1);
        while (scene->showingScrolls() < HVRTitanScene::kScrollPool) scene->dropScroll(Vec2(400, 300), false);
        double a = 0;
        double f = 0;
        if (anchorFirst) {
            a = paired::secondsOf(anchor);
            f = paired::secondsOf(figure);
        } else {
            f = paired::secondsOf(figure);
            a = paired::secondsOf(anchor);
        }
        anchorFirst = !anchorFirst;
        state.SetIterationTime(f);
        anchorSeconds += a;
        ratios.push_back(a > 0 ? f / a : 0);
    }
    if (!ratios.empty()) {
        state.counters["director_frame_ms"] = anchorSeconds * 1e3 / static_cast<double>(ratios.size());
        state.counters["ratio"] = paired::median(ratios);
    }
    state.counters["kills"] = titan->getEnmeyKilled();
    scene->removeFromParent();
    HVRTitanController::destroyInstance();
    director->end();
}
BENCHMARK(BM_TitanFrameTenEnemies)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_TitanFrameTenEnemies",
              "one titan frame with ten enemies and both pools showing",
              "the director's frame alone",
              "director_frame_ms",
              "time_us < 20");

// getNumberDisplay of 10,000 amounts from 1 to 1e60; the anchor formats the same values with
// snprintf("%.2f") into a string.
static void BM_TitanNumberDisplay10k(benchmark::State& state) {
    HVRGlobalData::shared()->publishRegion = "market_global";
    std::vector<double> values;
    for (int i = 0; i < 10000; ++i) values.push_back(std::pow(10.0, (i % 600) / 10.0) * (1.0 + (i % 7) / 7.0));
    size_t length = 0;
    paired::run(
        state,
        [&] {
            for (double value : values) length += HVRTitanController::getNumberDisplay(value).size();
        },
        [&] {
            char text[400];
            for (double value : values) {
                std::snprintf(text, sizeof text, "%.2f", value);
                length += std::string(text).size();
            }
        },
        "snprintf_ms");
    benchmark::DoNotOptimize(length);
}
BENCHMARK(BM_TitanNumberDisplay10k)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_TitanNumberDisplay10k",
              "`getNumberDisplay` of 10,000 values",
              "`snprintf(\"%.2f\")` of the same values",
              "snprintf_ms",
              "ratio <= 2");
