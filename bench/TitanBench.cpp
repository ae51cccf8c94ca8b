#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "Engine.h"
#include "Ext/GUI/HVRTitanCharacter.h"
#include "Ext/HVRXMLParser.h"
#include "Paired.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRTitanSceneSeam.h"
#include "model/HVRGlobalData.h"
#include "scene/Titan/HVRTitanController.h"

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

// The scene side: ten places on stage; drops are picked up at once.
class BenchTitanScene : public HVRTitanSceneSeam {
public:
    explicit BenchTitanScene(Node* parent) {
        for (int i = 0; i < HVRTitanController::kMaxEnemies; ++i) {
            Node* place = Node::create();
            place->setPosition(Vec2(300.0f + 40 * i, 200.0f));
            parent->addChild(place);
            places.push_back(place);
        }
    }
    static HVRTitanController* titan() { return HVRTitanController::getInstance(); }
    void start() override {
        titan()->switchLevel(titan()->getCurrentLevel());
        titan()->rebornEnemy();
    }
    void updateWaveLabel(bool) override {}
    void updateNumber() override {}
    void updatePower() override {}
    void showHungPopTip(const std::string&, const std::string&) override {}
    void rebornEnemy(int enemies) override {
        for (int i = 0; i < enemies; ++i) {
            places[i]->removeAllChildren();
            titan()->createEnemy(places[i]);
        }
    }
    void startBossFight() override {}
    void fightBossEnd() override {}
    void showBossFightBtn() override {}
    void hideBossFightBtn() override {}
    void showMaxNotice() override {}
    void hideMaxNotice() override {}
    void dropLightBall(const Vec2&, double amount) override { titan()->collectLightBall(amount); }
    void dropScroll(const Vec2&, bool byBoss) override { titan()->collectScroll(1, byBoss); }
    void collectAll() override {}
    void refreshLevelList() override {}

    std::vector<Node*> places;
};

}  // namespace

// One frame of the titan game with a wave of ten figures on stage: the controller's step (damage,
// kills, drops, a new wave every tenth frame or so) and the director's frame that animates the
// figures. The anchor, in the same iterations: the director's frame alone over the same stage.
static void BM_TitanFrameTenEnemies(benchmark::State& state) {
    openBenchWindow();
    HVRGlobalData::shared()->publishRegion = "market_global";
    Director* director = Director::getInstance();
    director->runWithScene(Scene::create());
    director->mainLoop(1.0f / 60);
    HVRLocalController::shared()->DBXMLManager()->initWithText(kTitanBenchDatabase);
    // The figures' frames, as the scene's sheets hold them.
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    for (int n = 0; n < HVRTitanCharacter::kAnimFrames; ++n)
        for (const char* stem : {"orc_SW_standby_", "orc_SW_die_"})
            frames->addSpriteFrame(SpriteFrame::create("ui_wood.png", Rect(0, 0, 40, 40)), std::string(stem) + std::to_string(n) + ".png");
    for (int n = 70; n <= 72; ++n)
        frames->addSpriteFrame(SpriteFrame::create("ui_wood.png", Rect(0, 0, 40, 40)), "Effect_05" + std::to_string(n) + ".png");
    Node* stage = Node::create();
    director->getRunningScene()->addChild(stage);
    BenchTitanScene scene(stage);
    HVRTitanController::destroyInstance();
    HVRTitanController* titan = HVRTitanController::getInstance();
    titan->setTitanScene(&scene);
    Dictionary* params = Dictionary::create();
    for (const char* key : {"currHungLevel", "hungLevel"}) params->setObject(String::create("1"), key);
    params->setObject(String::create("999999"), "remainKillNum");
    titan->initBaseData(params);
    titan->start();

    paired::run(
        state,
        [&] {
            titan->onEnterFrame(1.0f / 60);
            director->mainLoop(1.0f / 60);
        },
        [&] { director->mainLoop(1.0f / 60); }, "director_frame_ms");
    state.counters["kills"] = titan->getEnmeyKilled();
    titan->setTitanScene(nullptr);
    HVRTitanController::destroyInstance();
    director->end();
}
BENCHMARK(BM_TitanFrameTenEnemies)->UseManualTime()->Unit(benchmark::kMicrosecond);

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
