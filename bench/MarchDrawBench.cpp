#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "Engine.h"
#include "Goals.h"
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

// The marches of a busy kingdom: the 200 above crossing the window, the rest spread over the whole
// map (the same places in every run), each a few dozen tiles long.
std::vector<HVRSafeObject<HVRMarchInfo>> makeKingdomMarches(int count, double now) {
    std::vector<HVRSafeObject<HVRMarchInfo>> marches = makeMarches(now);
    HVRWorldController* world = HVRWorldController::getInstance();
    uint32_t seed = 12345;
    auto next = [&seed](int below) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(below));
    };
    const int kinds[][2] = {{1, 0}, {0, 3}, {0, 0}, {10, 0}};
    for (int i = kMarches; i < count; ++i) {
        HVRMarchInfo* m = HVRMarchInfo::create();
        m->uuid = "bench-" + std::to_string(i);
        m->marchType = kinds[i % 4][0];
        m->targetType = kinds[i % 4][1];
        m->ownerType = 2;
        const int x = next(1201), y = next(1201);
        const int tx = std::min(1200, std::max(0, x + next(61) - 30)), ty = std::min(1200, std::max(0, y + next(61) - 30));
        m->startPointIndex = x + y * 1201 + 1;
        m->endPointIndex = tx + ty * 1201 + 1;
        m->startTime = now - 60'000;
        m->endTime = now + 3'600'000;
        m->marchTime = m->endTime - m->startTime;
        m->marchTag = world->getMarchTag();
        marches.emplace_back(m);
    }
    for (auto& m : marches) world->marchs[m->uuid] = m;
    return marches;
}

// The pictures the window's resource fields draw, from one sheet.
void addKingdomFieldPictures() {
    TextureCache::getInstance()->addImage("bench_march_sheet.png", Size(512, 512));
    auto add = [](const std::string& name) {
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("bench_march_sheet.png", Rect(0, 0, 64, 64)),
                                                        name);
    };
    for (int i = 1; i <= 15; ++i) add("Field_water_" + std::to_string(i) + ".png");
    add("building_level_overlay.png");
    add("0017.png");
}

}  // namespace

// The whole frame (the world's tick over its march table, the scene's pass and the drawing) of a
// window full of fields under a kingdom of 200 to 12,800 marches, beside 200 plain sprites moved
// in the same iteration. Only the marches whose line meets the window are drawn ("in_view");
// "ms_per_200_in_view" is the frame scaled to 200 marches in view. Goal: 3,200 marches under 4 ms,
// their scaled frame within 3 x the 200-march frame.
static void BM_MarchKingdomFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    openBenchWindow();
    // Whatever benchmark ran before leaves no player, world or kingdom behind.
    HVRSingleton<HVRWorldController>::purge();
    HVRGlobalData::purgeData();
    Director* director = Director::getInstance();
    FileUtils::getInstance()->setSearchPaths({HVR_RESOURCES_DIR});
    addKingdomFieldPictures();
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
    for (unsigned index : HVRWorldScene::getCurrentTile(Vec2(600, 600))) {
        if (index < 1 || index > HVRWorldScene::kMaxIndex) continue;
        HVRWorldCityInfo& info = world->cityTable[index];
        info.setInfo(index);
        info.cityType = WORLD_CITY_RESOURCE;
        info.parentCityIndex = static_cast<int>(index);
        scene->createCity(info);
    }
    world->timeSynced = true;
    world->marchViewActive = true;
    const float dt = 1.0f / 60;
    std::vector<HVRSafeObject<HVRMarchInfo>> marches = makeKingdomMarches(count, world->getTime());
    int inView = 0;
    for (auto& m : marches) inView += scene->isMarchNearMapWindow(*m);
    // The first frames build the pictures (20 marches a frame); the measured frames move them.
    auto drawnNow = [&] {
        int drawn = 0;
        for (auto& m : marches) drawn += scene->findMarchBody(m->marchTag) != nullptr;
        return drawn;
    };
    for (int frame = 0; frame < 2000 && drawnNow() < inView; ++frame) director->mainLoop(dt);

    Node* plainLayer = Node::create();
    director->getRunningScene()->addChild(plainLayer);
    for (int i = 0; i < kMarches; ++i) plainLayer->addChild(Sprite::create(), 0, i + 1);
    double frameSeconds = 0;
    int frames = 0;
    auto frame = [&] { director->mainLoop(dt); };
    paired::run(
        state,
        [&] {
            frameSeconds += paired::secondsOf(frame);
            ++frames;
        },
        [&] {
            for (int i = 0; i < kMarches; ++i) {
                Node* sprite = plainLayer->getChildByTag(i + 1);
                sprite->setPosition(sprite->getPosition() + Vec2(0.5f, 0.25f));
            }
        },
        "plain_sprites_ms");
    const int drawn = drawnNow();
    state.counters["marches"] = count;
    state.counters["in_view"] = inView;
    state.counters["drawn"] = drawn;
    const double frameMs = frames > 0 ? frameSeconds * 1e3 / frames : 0;
    state.counters["frame_ms"] = frameMs;
    state.counters["ms_per_200_in_view"] = inView > 0 ? frameMs * kMarches / inView : 0;
    if (drawn != inView) state.SkipWithError("a march in view was not drawn, or one out of it was");
    marches.clear();
    world->marchs.clear();
    director->end();
    HVRSingleton<HVRWorldController>::purge();
    HVRGlobalData::purgeData();
    HVRClock::useSystemClock();
}
BENCHMARK(BM_MarchKingdomFrame)->Arg(200)->Arg(800)->Arg(3200)->Arg(12800)->UseManualTime()->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_MarchKingdomFrame/*",
              "the whole world frame over a window of tiles under a kingdom of 200 to 12,800 marches, only those "
              "whose line meets the map window drawn (counters `in_view`, `ms_per_200_in_view`)",
              "200 plain sprites found by tag and moved",
              "plain_sprites_ms",
              "");
HVR_BENCH_ROW("BM_MarchKingdomFrame/3200",
              "the world frame under a busy kingdom of 3,200 marches (counter `ms_per_200_in_view`: within 3x the "
              "200-march frame)",
              "200 plain sprites found by tag and moved",
              "plain_sprites_ms",
              "time_ms < 4");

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
HVR_BENCH_ROW("BM_MarchDrawFrame",
              "the per-frame march update with 200 marches drawn in view",
              "200 plain sprites found by tag and moved",
              "plain_sprites_ms",
              "time_ms < 1");
