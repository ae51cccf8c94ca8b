#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchWindow.h"
#include "Engine.h"
#include "Goals.h"
#include "Paired.h"
#include "view/guiExt/HVRFlyTip.h"

using namespace engine;

// A harvest's flight of 10 icons set up: ten fly tips made (their four-frame animation, the sprite
// in the display's batch, the wait, show, curve and end sequence) and put on the fly layer, then
// ended. The anchor, in the same iterations: ten plain sprites given a frame, put in the batch and
// sent on a move, then taken out again.
static void BM_HarvestFlightSetUp10(benchmark::State& state) {
    openBenchWindow();
    Director* director = Director::getInstance();
    director->runWithScene(Scene::create());
    director->mainLoop(1.0f / 60);
    for (int n = 1; n <= 4; ++n)
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("ui_wood.png", Rect(0, 0, 40, 40)),
                                                        "icon_02_" + std::to_string(n) + ".png");
    Node* layer = Node::create();
    director->getRunningScene()->addChild(layer);
    SpriteBatchNode* batch = SpriteBatchNode::create("ui_wood.png");
    layer->addChild(batch);
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName("icon_02_1.png");
    std::vector<HVRFlyTip*> tips;
    std::vector<Sprite*> sprites;
    paired::run(
        state,
        [&] {
            for (int i = 0; i < 10; ++i) {
                HVRFlyTip* tip = HVRFlyTip::create(Vec2(320, -500), Vec2(260, -40), 3, "icon_02", 4, batch, 0.1f * i);
                layer->addChild(tip);
                tips.push_back(tip);
            }
            for (HVRFlyTip* tip : tips) tip->onFlyTipDelete();
            tips.clear();
            AutoreleasePool::getInstance()->clear();
        },
        [&] {
            for (int i = 0; i < 10; ++i) {
                Sprite* sprite = Sprite::createWithSpriteFrame(frame);
                batch->addChild(sprite);
                sprite->runAction(MoveTo::create(1.0f, Vec2(260, -40)));
                sprites.push_back(sprite);
            }
            for (Sprite* sprite : sprites) {
                sprite->stopAllActions();
                sprite->removeFromParent();
            }
            sprites.clear();
            AutoreleasePool::getInstance()->clear();
        },
        "sprites_ms");
    director->end();
}
BENCHMARK(BM_HarvestFlightSetUp10)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_HarvestFlightSetUp10",
              "a harvest's flight of 10 icons set up",
              "10 plain sprites made, placed and added",
              "sprites_ms",
              "");
