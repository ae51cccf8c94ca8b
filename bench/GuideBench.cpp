/*
 * Times the guide controller's onEnterFrame alone, with no anchor beside it, while one step is
 * held on a nested target. The order of the setup matters: the folder and player data come first,
 * then the step table, then a running scene, and only then the step and its target. The loop
 * itself does nothing but tick, and the step's id is checked afterwards.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchWindow.h"
#include "Engine.h"
#include "Goals.h"
#include "Ext/HVRXMLParser.h"
#include "RunFolder.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "support/GuideSteps.h"

using namespace engine;

// The guide's 0.1 s tick (goal: under 20 µs) while a framed building step runs outside the
// new-player tutorial: the deferred step, the lost-target walk from a target six nodes below the
// scene container and the deferred-dialog counter.
static void BM_GuideFrameTick(benchmark::State& state) {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-guide-bench/").string();
    std::filesystem::create_directories(writable);
    openBenchWindow();
    Director* director = Director::getInstance();
    FileUtils::getInstance()->setSearchPaths({HVR_RESOURCES_DIR});
    FileUtils::getInstance()->setWritablePath(writable);
    UserDefault::destroyInstance();
    HVRGlobalData::shared()->publishRegion = "market_global";
    HVRGlobalData::shared()->playerInfo.uid = "bench";
    // Dropping the old controller makes the next shared() build a new one, and the step table is
    // read into that one.
    HVRLocalController::purge();
    if (!HVRLocalController::shared()->DBXMLManager()->initWithText(kGuideStepTables)) {
        state.SkipWithError("the step table did not read");
        return;
    }
    director->runWithScene(HVRSceneContainer::create());
    director->mainLoop(1.0f / 60);

    HVRGuideController* guide = HVRGuideController::share();
    guide->setGuide("4070300");
    Node* parent = HVRSceneController::getInstance()->getLevelNode(1);
    // Five nested nodes and then the target: the target ends up six levels below the level node,
    // which sets the length of the walk up its parents.
    for (int depth = 0; depth < 5; ++depth) {
        Node* child = Node::create();
        parent->addChild(child);
        parent = child;
    }
    Node* target = Node::create();
    target->setContentSize(Size(120, 90));
    parent->addChild(target);
    guide->setGuideTarget(target);

    // The 0.1f is the elapsed time handed to the tick, not a wait, so the loop runs as fast as the
    // calls return.
    for (auto _ : state) guide->onEnterFrame(0.1f);

    // Had the step changed during the loop, part of the iterations would have timed some other
    // state of the guide.
    if (guide->getCurrentId() != "4070300") state.SkipWithError("the step moved on");
    HVRGuideController::purgeData();
    director->end();
    leaveBenchFolder(writable);
}
BENCHMARK(BM_GuideFrameTick)->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_GuideFrameTick", "the guide's 0.1 s tick while a framed building step runs", "", "", "time_us < 20");
