#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchWindow.h"
#include "Engine.h"
#include "Goals.h"
#include "Paired.h"
#include "Ext/HVRSingleton.h"
#include "controller/HVREnemyInfoController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRQueueInfo.h"
#include "scene/HVRSceneContainer.h"
#include "scene/world/HVRWorldController.h"
#include "view/HVRGameUI.h"

using namespace engine;

namespace {

// The client's window with the scene container, the main screen on level 3 and the own city.
HVRGameUI* startMainScreen() {
    HVRSingletonRegistry::purgeAll();
    openBenchWindow();
    FileUtils::getInstance()->setSearchPaths({HVR_RESOURCES_DIR});
    Director* director = Director::getInstance();
    director->runWithScene(HVRSceneContainer::create());
    director->mainLoop(0);
    HVRSceneController* scenes = HVRSceneController::getInstance();
    scenes->addGUI();
    scenes->gotoLoading(false);
    scenes->gotoScene(HVRSceneController::kCitySceneId, false, true, -1);
    return HVRGameUI::getInstance();
}

// Queues of the game data: marches (type 5) running long after every clock, and build queues.
void fillQueues(int marches, int others) {
    HVRGlobalData* data = HVRGlobalData::shared();
    data->queues.clear();
    for (int i = 0; i < marches + others; ++i) {
        HVRQueueInfo queue;
        queue.qid = 1000 + i;
        queue.type = i < marches ? 5 : 1;
        queue.key = "q" + std::to_string(100 + i);
        queue.endTime = 4e12;
        data->queues[queue.qid] = queue;
    }
}

// Incoming marches, every third a zombie attack, all a minute away.
void fillEnemies(int count) {
    HVREnemyInfoController* enemies = HVREnemyInfoController::getInstance();
    enemies->clearEnemies();
    // In milliseconds of the server's clock, as the server sends them.
    const double arrival = HVRGlobalData::shared()->renewTime((HVRGlobalData::shared()->getWorldTime() + 60) * 1000.0);
    for (int i = 0; i < count; ++i) {
        Dictionary* march = Dictionary::create();
        march->setObject(String::create("e" + std::to_string(i)), "uuid");
        march->setObject(Integer::create(i % 3 == 0 ? 9 : 2), "type");
        march->setObject(Double::create(arrival), "arrivalTime");
        march->setObject(Double::create(arrival), "et");
        march->setObject(Double::create(5000.0 * i), "zombieTotalPower");
        enemies->pushEnemyData(march);
    }
}

void stopMainScreen() {
    HVRSingletonRegistry::purgeAll();
    Director::getInstance()->end();
}

}  // namespace

// Both one-second passes of the main screen in the city (fire, watchtower, king's gift, quest
// pulse, zombie warning, online reward) with 20 queues and 10 incoming enemies, the city burning,
// in the steady state of a second like the one before.
// The anchor, in the same iterations: reading the fields the passes read of each enemy (its
// record's type, arrival and zombie power) and the visibility of the screen's ten side
// entries, the least the passes must look at.
static void BM_MainScreenOneSecondPasses(benchmark::State& state) {
    HVRGameUI* gui = startMainScreen();
    fillQueues(10, 10);
    fillEnemies(10);
    HVRGlobalData::shared()->cityFireTime = HVRWorldController::getInstance()->getTime() + 1e9;
    gui->m_onlineRewardNode->setVisible(true);
    // The steady state: the fire and watchtower particles were made in the first second (this
    // machine's data has no particle pictures, so plain nodes stand for them).
    for (Node* entry : {gui->m_fireNode.get(), gui->m_watchNode.get()})
        if (Node* holder = entry->getChildByTag(99)) holder->addChild(Node::create());
    std::vector<Node*> entries = {gui->m_fireNode.get(), gui->m_watchNode.get(), gui->m_kingsGiftNode.get(),
                                  gui->m_onlineRewardNode.get(), gui->m_sprFriendNew.get(), gui->m_showAttack.get(),
                                  gui->m_foreGuideNode.get(), gui->m_allianceHelpAll.get(), gui->m_limitActNode.get(),
                                  gui->m_qiantingNode.get()};
    double sink = 0;
    paired::run(
        state,
        [&] {
            gui->updateTime(1);
            gui->onEnterFrame(1);
        },
        [&] {
            for (const auto& march : HVREnemyInfoController::getInstance()->getList())
                sink += march->type + march->arrivalTime + march->zombieTotalPower;
            for (Node* node : entries) sink += node && node->isVisible() ? node->getPositionY() : 0;
        },
        "read_ms");
    benchmark::DoNotOptimize(sink);
    state.counters["watch_shown"] = gui->m_watchNode->isVisible();
    stopMainScreen();
}
BENCHMARK(BM_MainScreenOneSecondPasses)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_MainScreenOneSecondPasses",
              "the main screen's two one-second passes in the city, 20 queues and 10 incoming enemies",
              "reading the enemies' three fields and ten entries' visibility",
              "read_ms",
              "time_ms < 0.1");

// The march list rebuilt with 50 running march queues among 100 queues, expanded (every row
// made). The anchor, in the same iterations: 50 plain nodes made, placed and added to a parent
// that was emptied first, the least a rebuild of 50 rows does.
static void BM_MarchListRebuild50(benchmark::State& state) {
    HVRGameUI* gui = startMainScreen();
    fillQueues(50, 50);
    gui->m_sprExpansion->setVisible(false);
    Node* plain = Node::create();
    gui->addChild(plain);
    paired::run(
        state, [&] { gui->onCreateCropSceneUI(); },
        [&] {
            plain->removeAllChildren();
            for (int i = 0; i < 50; ++i) {
                Node* row = Node::create();
                row->setTag(1000 + i);
                row->setPosition(0, -59.0f * static_cast<float>(i));
                plain->addChild(row, -59 * i);
            }
        },
        "nodes_ms");
    state.counters["rows"] = static_cast<double>(gui->m_queueCell->getChildrenCount());
    if (gui->m_queueCell->getChildrenCount() != 50) state.SkipWithError("the list does not show the 50 marches");
    stopMainScreen();
}
BENCHMARK(BM_MarchListRebuild50)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_MarchListRebuild50",
              "the march list rebuilt with 50 running marches among 100 queues, expanded",
              "50 plain nodes made, placed and added",
              "nodes_ms",
              "time_us < 100");
