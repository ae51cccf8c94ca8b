#include <benchmark/benchmark.h>

#include <cfloat>
#include <cmath>
#include <random>
#include <vector>

#include "Engine.h"
#include "Goals.h"
#include "Paired.h"
#include "scene/world/HVRLineBatchedSprite.h"
#include "scene/world/HVRWorldScene.h"
#include "BenchWindow.h"

using namespace engine;

namespace {

constexpr int kTrails = 500;

// The client's window with a world scene in it.
HVRWorldScene* startWorld() {
    openBenchWindow();
    Director* director = Director::getInstance();
    FileUtils::getInstance()->setSearchPaths({HVR_RESOURCES_DIR});
    director->runWithScene(Scene::create());
    HVRWorldScene* world = HVRWorldScene::create(Vec2::ZERO);
    director->getRunningScene()->addChild(world);
    return world;
}

}  // namespace

// One frame of 500 march trails over a map of 20,000 points a side seen through the 640 x 852
// window (a third inside, a third crossing it, a third outside; the map panned a little each
// frame): every trail clips itself and walks its footprints. The anchor, in the same iterations:
// 500 plain sprites given a position, scale, rotation and texture rectangle each, the least a drawn
// trail sets.
static void BM_MarchTrailsFrame(benchmark::State& state) {
    HVRWorldScene* world = startWorld();
    HVRLineBatchedLayer* layer = world->getMarchLineLayer();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> inside(0, 600);
    std::uniform_real_distribution<float> far(-10000, 10000);
    std::vector<HVRLineBatchedSprite*> trails;
    for (int i = 0; i < kTrails; ++i) {
        Vec2 from, to;
        switch (i % 3) {
            case 0: from = Vec2(inside(random), inside(random)); to = Vec2(inside(random), inside(random)); break;
            case 1: from = Vec2(inside(random), inside(random)); to = Vec2(far(random), far(random)); break;
            default: from = Vec2(far(random), far(random)); to = Vec2(far(random), far(random)); break;
        }
        HVRLineBatchedSprite* trail = HVRLineBatchedSprite::create(from, to, 25, 40);
        if (!trail) {
            state.SkipWithError("no footprint texture");
            return;
        }
        layer->addChild(trail);
        trails.push_back(trail);
    }
    std::vector<Sprite*> sprites;
    Node* plain = Node::create();
    world->addChild(plain);
    for (int i = 0; i < kTrails; ++i) {
        Sprite* sprite = Sprite::createWithTexture(trails[0]->getTexture());
        plain->addChild(sprite);
        sprites.push_back(sprite);
    }
    float pan = 0;
    paired::run(
        state,
        [&] {
            pan = std::fmod(pan + 1.5f, 300.0f);
            layer->setPosition(-pan, -pan);
            for (HVRLineBatchedSprite* trail : trails) trail->update(1.0f / 60);
        },
        [&] {
            for (int i = 0; i < kTrails; ++i) {
                Sprite* sprite = sprites[static_cast<size_t>(i)];
                sprite->setPosition(static_cast<float>(i), pan);
                sprite->setScale(1.5625f);
                sprite->setRotation(static_cast<float>(i % 360));
                sprite->setTextureRect(Rect(static_cast<float>(i % 32), 0, 300, 16));
            }
        },
        "sprites_ms");
    int shown = 0;
    for (HVRLineBatchedSprite* trail : trails) shown += trail->isVisible();
    state.counters["visible_trails"] = shown;
    Director::getInstance()->end();
}
BENCHMARK(BM_MarchTrailsFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_MarchTrailsFrame",
              "one frame of 500 march trails clipped to the window, the map panned each frame",
              "500 plain sprites each given a position, scale, rotation and texture rectangle",
              "sprites_ms",
              "time_ms < 0.5");
