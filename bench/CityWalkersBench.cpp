#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchWindow.h"
#include "Engine.h"
#include "model/HVRGlobalData.h"
#include "scene/building/HVRAnimal.h"
#include "scene/building/HVRBuildHero.h"

using namespace engine;

namespace {

constexpr const char* kTexture = "Imperial/walkers-bench.png";

// One frame of a city with 10 walking heroes (each on a road of eight legs, frames playing) and 15
// animals on their layer: the director's step with the walkers' moves, animations and drawing.
void BM_WalkersFrame(benchmark::State& state) {
    HVRGlobalData::purgeData();
    openBenchWindow();
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    director->mainLoop(1 / 60.f);
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    for (const char* direction : {"W", "SW", "S", "N", "NW"})
        for (int n = 0; n < 8; ++n)
            frames->addSpriteFrame(SpriteFrame::create(kTexture, Rect(static_cast<float>(n) * 40, 0, 40, 60)),
                                   std::string("Walkman_") + direction + "_" + std::to_string(n) + ".png");
    std::vector<std::string> road, times;
    for (int point = 0; point < 9; ++point) {
        road.push_back(std::to_string(100 + 80 * point) + "," + std::to_string(100 + (point % 2) * 60));
        times.push_back("2");
    }
    for (int i = 0; i < 10; ++i) {
        HVRBuildHero* hero = HVRBuildHero::create(i % 2);
        scene->addChild(hero);
        hero->setRoad(road, times);
    }
    Node* animals = Node::create();
    Node* particles = Node::create();
    scene->addChild(animals);
    scene->addChild(particles);
    for (int spot = 0; spot < 15; ++spot) {
        HVRAnimal* animal = HVRAnimal::create(spot, spot % 2);
        animals->addChild(animal);
        animal->setNamePos(200 + spot * 30, 400, particles, nullptr, spot);
    }
    for (auto _ : state) director->mainLoop(1 / 60.f);
    director->end();
    director->mainLoop(1 / 60.f);
}

}  // namespace

BENCHMARK(BM_WalkersFrame)->Unit(benchmark::kMicrosecond);
