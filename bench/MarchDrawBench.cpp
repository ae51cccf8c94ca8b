#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchWindow.h"
#include "Engine.h"
#include "Paired.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMarchInfo.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"

using namespace engine;

namespace {

constexpr int64_t kNowSeconds = 1'700'000'000;
constexpr int kMarches = 200;

// Marches of every drawn kind (scouts, gatherers, armies, "LZN" marches) crossing the window
// around (600, 600), an hour from their targets.
std::vector<HVRSafeObject<HVRMarchInfo>> makeMarches(double now) {
    HVRWorldController* world = HVRWorldController::getInstance();
    std::vector<HVRSafeObject<HVRMarchInfo>> marches;
    const int kinds[][2] = {{1, 0}, {0, 3}, {0, 0}, {10, 0}};  // march type, target type
    for (int i = 0; i < kMarches; ++i) {
        HVRMarchInfo* m = HVRMarchInfo::create();
        m->uuid = "bench-" + std::to_string(i);
        m->marchType = kinds[i % 4][0];
        m->targetType = kinds[i % 4][1];
        m->ownerType = i % 3;
        m->startPointIndex = (590 + i % 20) + (590 + i / 20) * 1201 + 1;
        m->endPointIndex = (610 - i % 20) + (612 - i / 20) * 1201 + 1;
        m->startTime = now - 60'000;
        m->endTime = now + 3'600'000;
        m->marchTime = m->endTime - m->startTime;
        m->marchTag = world->getMarchTag();
        marches.emplace_back(m);
    }
    return marches;
}

}  // namespace

// One frame's update of 200 drawn marches in view, beside 200 plain sprites moved in the same
// frame (goal: the marches under 1 ms).
static void BM_MarchDrawFrame(benchmark::State& state) {
    openBenchWindow();
    Director* director = Director::getInstance();
    FileUtils::getInstance()->setSearchPaths({HVR_RESOURCES_DIR});
    director->runWithScene(Scene::create());
    HVRClock::setDeviceTime(kNowSeconds);
    HVRWorldController* world = HVRWorldController::getInstance();
    world->resetTime(kNowSeconds * 1000.0);
    HVRGlobalData::shared()->playerInfo.uid = "u-1";
    HVRWorldScene* scene = HVRWorldScene::create(Vec2(600, 600));
    if (!scene) {
        state.SkipWithError("no world scene");
        return;
    }
    director->getRunningScene()->addChild(scene);
    double now = world->getTime();
    std::vector<HVRSafeObject<HVRMarchInfo>> marches = makeMarches(now);
    // The first frame builds the pictures; the measured frames move them.
    int built = 0;
    for (auto& m : marches) built += scene->updateMarchTarget(*m, now, 1.0f / 60);

    Node* plainLayer = Node::create();
    scene->addChild(plainLayer);
    std::vector<Sprite*> plain;
    for (int i = 0; i < kMarches; ++i) {
        Sprite* sprite = Sprite::create();
        plainLayer->addChild(sprite, 0, i + 1);
        plain.push_back(sprite);
    }
    const float dt = 1.0f / 60;
    float step = 0;
    paired::run(
        state,
        [&] {
            now += dt * 1000;
            for (auto& m : marches) scene->updateMarchTarget(*m, now, dt);
        },
        [&] {
            step += 1;
            // Found by tag and moved along, as the marches' pictures are.
            for (int i = 0; i < kMarches; ++i) {
                Node* sprite = plainLayer->getChildByTag(i + 1);
                sprite->setPosition(sprite->getPosition() + Vec2(0.5f, 0.25f));
            }
        },
        "plain_sprites_ms");
    state.counters["built"] = built;
    int drawn = 0;
    for (auto& m : marches) drawn += scene->findMarchBody(m->marchTag) != nullptr;
    state.counters["drawn"] = drawn;
    if (drawn != kMarches) state.SkipWithError("not every march was drawn");
    benchmark::DoNotOptimize(step);
    marches.clear();
    director->end();
    HVRSingleton<HVRWorldController>::purge();
    HVRGlobalData::purgeData();
    HVRClock::useSystemClock();
}
BENCHMARK(BM_MarchDrawFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
