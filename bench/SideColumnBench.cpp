#include <benchmark/benchmark.h>

#include <vector>

#include "BenchWindow.h"
#include "Engine.h"
#include "Goals.h"
#include "Paired.h"
#include "Ext/HVRSingleton.h"
#include "controller/HVRSceneController.h"
#include "scene/HVRSceneContainer.h"
#include "view/HVRGameUI.h"

using namespace engine;

// The main screen's side column with 12 entries (its four and eight more), all shown: one entry
// shown again, which re-lays the whole column. The anchor, in the same iterations: a plain loop
// setting the 12 nodes' positions 100 points apart, the least a re-lay does.
static void BM_SideColumnRelay12(benchmark::State& state) {
    HVRSingletonRegistry::purgeAll();
    openBenchWindow();
    FileUtils::getInstance()->setSearchPaths({HVR_RESOURCES_DIR});
    Director* director = Director::getInstance();
    director->runWithScene(HVRSceneContainer::create());
    director->mainLoop(0);
    HVRSceneController::getInstance()->addGUI();
    HVRGameUI* gui = HVRGameUI::getInstance();
    std::vector<Node*> entries;
    for (const auto& item : gui->getSideEntries()) entries.push_back(item.second->getNode());
    while (entries.size() < 12) {
        Node* extra = Node::create();
        gui->addChild(extra);
        gui->createShowNode(extra);
        entries.push_back(extra);
    }
    for (Node* entry : entries) gui->showNode(true, entry);
    std::vector<Node*> plain;
    for (size_t i = 0; i < entries.size(); ++i) {
        plain.push_back(Node::create());
        plain.back()->retain();
    }
    size_t next = 0;
    paired::run(
        state, [&] { gui->showNode(true, entries[next++ % entries.size()]); },
        [&] {
            for (size_t i = 0; i < plain.size(); ++i) plain[i]->setPosition(plain[i]->getPositionX(), 100.0f * i + 347);
        },
        "positions_ms");
    state.counters["entries"] = static_cast<double>(gui->getSideEntries().size());
    state.counters["last_y"] = entries.back()->getPositionY();
    for (Node* node : plain) node->release();
    HVRSingletonRegistry::purgeAll();
    director->end();
}
BENCHMARK(BM_SideColumnRelay12)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_SideColumnRelay12",
              "the main screen's side column re-laid with 12 entries",
              "a plain loop setting the 12 nodes' positions",
              "positions_ms",
              "time_us < 50");
