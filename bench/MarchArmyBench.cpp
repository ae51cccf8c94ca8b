#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchWindow.h"
#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Goals.h"
#include "Paired.h"
#include "Smoke.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMarchInfo.h"
#include "scene/world/HVRSoldier.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"

using namespace engine;

namespace {

constexpr int64_t kArmyNow = 1'700'000'000;
constexpr int kArmyColumns = 40;
constexpr float kAcross = 100, kUp = 150;  // one figure's touch box apart

// One tap on a march figure among 1,000 figures' touch listeners (40 columns of 25, a touch box
// apart, over ten marches; those in the window tapped in turn): from the finger down to the troop
// panel asked for on the lift, beside the bare hit test of the same point over the 1,000 figures'
// boxes in the same run.
void BM_MarchFigureTap(benchmark::State& state) {
    openBenchWindow();
    Director* director = Director::getInstance();
    FileUtils::getInstance()->setSearchPaths({HVR_RESOURCES_DIR});
    TextureCache::getInstance()->addImage("bench_army_sheet.png", Size(256, 256));
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("bench_army_sheet.png", Rect(0, 0, 60, 80)),
                                                    "a107000_N_move.png");
    director->runWithScene(Scene::create());
    HVRClock::setDeviceTime(kArmyNow);
    HVRWorldController::getInstance()->resetTime(kArmyNow * 1000.0);
    HVRGlobalData::shared()->playerInfo.uid = "u-1";
    HVRWorldScene* world = HVRWorldScene::create(Vec2(600, 600));
    if (!world) {
        state.SkipWithError("no world scene");
        return;
    }
    director->getRunningScene()->addChild(world);
    Node* holder = Node::create();
    director->getRunningScene()->addChild(holder, 10);

    const int figures = smoke::sized(1000, 40);
    std::vector<HVRSafeObject<HVRMarchInfo>> marches;
    for (int k = 0; k < 10; ++k) {
        HVRMarchInfo* march = HVRMarchInfo::create();
        march->uuid = "march-" + std::to_string(k);
        march->marchTag = 100 + k;
        march->startPointIndex = 600 + 600 * 1201 + 1;
        march->endPointIndex = march->startPointIndex + 2;
        march->targetType = 1;
        // On its way: the troop panel opens only for a march of the table that has not ended.
        march->endTime = HVRWorldController::getInstance()->getTime() + 3600000;
        HVRWorldController::getInstance()->marchs[march->uuid] = march;
        marches.push_back(march);
    }
    std::vector<HVRSafeObject<HVRSoldier>> soldiers;
    std::vector<Vec2> inWindow;
    std::vector<std::string> owners;
    for (int i = 0; i < figures; ++i) {
        const Vec2 at(50 + kAcross * static_cast<float>(i % kArmyColumns), 75 + kUp * static_cast<float>(i / kArmyColumns));
        HVRMarchInfo* march = marches[static_cast<size_t>(i % 10)].get();
        HVRSoldier* soldier = HVRSoldier::create(holder, nullptr, 1, 0, at, march, 0, i % 2);
        if (!soldier) {
            state.SkipWithError("a figure was not made");
            return;
        }
        soldier->getSprite()->setVisible(true);
        soldiers.push_back(soldier);
        if (at.x < 640 && at.y < 852) {
            inWindow.push_back(at);
            owners.push_back(march->uuid);
        }
    }
    director->mainLoop(1 / 60.f);
    GLView* view = director->getOpenGLView();
    size_t turn = 0, opened = 0, taps = 0;
    const HVRSoldier* hit = nullptr;
    Vec2 point;
    paired::run(
        state,
        [&] {
            point = inWindow[turn % inWindow.size()];
            view->touchBegan(0, point);
            view->touchEnded(0, point);
            ++taps;
            if (world->getShownTroop() == owners[turn % inWindow.size()]) ++opened;
            ++turn;
        },
        [&] {
            for (const auto& soldier : soldiers) {
                const Vec2 centre = soldier->getSprite()->getPosition();
                if (Rect(centre.x - kAcross / 2, centre.y - kUp / 2, kAcross, kUp).containsPoint(point)) hit = soldier.get();
            }
            benchmark::DoNotOptimize(hit);
        },
        "hit_test_ms");
    // Ten marches tapped in turn: each tap names another march than the one before.
    if (taps && opened != taps) state.SkipWithError("a tap did not reach its figure");
    state.counters["listeners"] = static_cast<double>(soldiers.size());
    for (auto& soldier : soldiers) soldier->soldierDelete();
    for (const auto& march : marches) HVRWorldController::getInstance()->marchs.erase(march->uuid);
    holder->removeFromParent();
    world->removeFromParent();
    director->mainLoop(1 / 60.f);
}
BENCHMARK(BM_MarchFigureTap)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_MarchFigureTap",
              "a tap among 1,000 soldier figures' listeners, each opening the troop panel of another march",
              "the bare hit test of the 1,000 boxes",
              "hit_test_ms",
              "time_ms < 0.5");

}  // namespace
