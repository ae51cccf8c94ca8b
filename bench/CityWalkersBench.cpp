/*
 * Times one director step of 1/60 s while heroes and animals are on the running scene. The
 * walkers' table is loaded first because the heroes are created from it; the scene, sprite frames,
 * heroes and animals follow. All of that comes before the timed loop, so the result covers only
 * the steps. The walkers are not reset between iterations, so successive steps catch them at
 * different moments of the walk.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchWindow.h"
#include "Engine.h"
#include "Goals.h"
#include "Ext/HVRXMLParser.h"
#include "controller/HVRLocalController.h"
#include "model/HVRGlobalData.h"
#include "scene/building/HVRAnimal.h"
#include "scene/building/HVRBuildHero.h"

using namespace engine;

namespace {

constexpr const char* kTexture = "Imperial/walkers-bench.png";

// The heroes' path items of both city styles: a hero is made only on a road with points and times.
constexpr const char* kWalkerTables =
    "<tables><Group id=\"walkers\">"
    "<ItemSpec id=\"75001101\" position=\"100,100|180,160\" time=\"2\"/>"
    "<ItemSpec id=\"75001102\" position=\"100,100|180,160\" time=\"2\"/>"
    "<ItemSpec id=\"75001103\" position=\"300,300|380,360\" time=\"2\"/>"
    "<ItemSpec id=\"75001104\" position=\"300,300|380,360\" time=\"2\"/>"
    "</Group></tables>";

// One frame of a city with 10 walking heroes (each on a road of eight legs, frames playing) and 15
// animals on their layer: the director's step with the walkers' moves, animations and drawing.
void BM_WalkersFrame(benchmark::State& state) {
    HVRGlobalData::purgeData();
    HVRLocalController::purge();
    if (!HVRLocalController::shared()->DBXMLManager()->initWithText(kWalkerTables)) {
        state.SkipWithError("the walkers' table did not read");
        return;
    }
    openBenchWindow();
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    director->mainLoop(1 / 60.f);
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    // Five directions of eight pictures give 40 names, Walkman_W_0.png to Walkman_NW_7.png. Each
    // direction reuses the same eight cells, 40 wide, the last starting at x 280.
    for (const char* direction : {"W", "SW", "S", "N", "NW"})
        for (int n = 0; n < 8; ++n)
            frames->addSpriteFrame(SpriteFrame::create(kTexture, Rect(static_cast<float>(n) * 40, 0, 40, 60)),
                                   std::string("Walkman_") + direction + "_" + std::to_string(n) + ".png");
    std::vector<std::string> road, times;
    // Nine points make eight legs, 80 apart in x with y alternating between 100 and 160: point 3
    // is "340,160". Each point adds one time as well, so both lists stay the same length.
    for (int point = 0; point < 9; ++point) {
        road.push_back(std::to_string(100 + 80 * point) + "," + std::to_string(100 + (point % 2) * 60));
        times.push_back("2");
    }
    for (int i = 0; i < 10; ++i) {
        HVRBuildHero* hero = HVRBuildHero::create(i % 2);
        if (!hero) {
            state.SkipWithError("no hero on the walkers' roads");
            director->end();
            director->mainLoop(1 / 60.f);
            return;
        }
        scene->addChild(hero);
        // Creation needed a road from the table; the hero now gets the longer one, the same for
        // all ten.
        hero->setRoad(road, times);
    }
    Node* animals = Node::create();
    Node* particles = Node::create();
    scene->addChild(animals);
    scene->addChild(particles);
    for (int spot = 0; spot < 15; ++spot) {
        HVRAnimal* animal = HVRAnimal::create(spot, spot % 2);
        animals->addChild(animal);
        // The x positions run from 200 to 620 in steps of 30.
        animal->setNamePos(200 + spot * 30, 400, particles, nullptr, spot);
    }
    for (auto _ : state) director->mainLoop(1 / 60.f);
    director->end();
    director->mainLoop(1 / 60.f);
}

}  // namespace

BENCHMARK(BM_WalkersFrame)->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_WalkersFrame", "one frame of 10 walking heroes and 15 city animals", "", "", "time_us < 50");
