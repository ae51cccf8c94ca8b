/*
 * Measures setting up the reward flight of a claimed quest against making the same five pictures
 * as plain sprites. The set-up opens a window, runs a scene, adds the game interface, loads a
 * small table with one quest and tells the interface that this quest was claimed. Each pass then
 * fills and empties the interface's collect node in one half and a plain node of the same
 * interface in the other.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchWindow.h"
#include "Engine.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRXMLParser.h"
#include "Ext/HVRSingleton.h"
#include "Goals.h"
#include "Paired.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRSceneController.h"
#include "scene/HVRSceneContainer.h"
#include "view/HVRGameUI.h"

using namespace engine;

namespace {

// The quest's "item" and "num" are lists matched by position: one 200001, two 200002 and three
// 200003. With gold and food that makes five rewards. The icon names plus ".png" are the first
// three pictures of the anchor.
constexpr const char* kQuestTables =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<tables>\n"
    "  <Group id=\"goods\">\n"
    "    <ItemSpec id=\"200001\" icon=\"item200001\"/>\n"
    "    <ItemSpec id=\"200002\" icon=\"item200002\"/>\n"
    "    <ItemSpec id=\"200003\" icon=\"item200003\"/>\n"
    "  </Group>\n"
    "  <Group id=\"quest\">\n"
    "    <ItemSpec id=\"2100102\" item=\"200001|200002|200003\" num=\"1|2|3\" gold=\"100\" food=\"2000\"/>\n"
    "  </Group>\n"
    "</tables>\n";

}  // namespace

// A claimed quest's reward flight of 5 rewards set up (three items, gold, food): icons, amount
// labels, particles and their actions in the collect node, which is emptied again. The anchor,
// in the same iterations: the same 5 pictures made as plain sprites, added and removed.
static void BM_RewardFlightSetUp5(benchmark::State& state) {
    HVRSingletonRegistry::purgeAll();
    openBenchWindow();
    FileUtils::getInstance()->setSearchPaths({HVR_RESOURCES_DIR});
    Director* director = Director::getInstance();
    director->runWithScene(HVRSceneContainer::create());
    director->mainLoop(0);
    HVRSceneController::getInstance()->addGUI();
    HVRLocalController::shared()->DBXMLManager()->initWithText(kQuestTables);
    HVRGameUI* gui = HVRGameUI::getInstance();
    // flyReward() takes no argument, so the quest has to be named beforehand, and its id must be
    // one that kQuestTables holds.
    gui->rememberClaimedQuest("2100102");
    Node* collect = gui->m_collectNode.get();
    Node* plain = Node::create();
    gui->addChild(plain);
    const std::vector<std::string> pictures = {"item200001.png", "item200002.png", "item200003.png", "ui_gold_big.png",
                                               "ui_food_max.png"};
    size_t icons = 0;
    paired::run(
        state,
        [&] {
            gui->flyReward();
            // Counted before the node is emptied, as it would be 0 afterwards. The counter "icons"
            // shows the value of the last pass.
            icons = collect->getChildrenCount();
            // Part of the timed half; without it the children would pile up from pass to pass and
            // each flight would start in a fuller node.
            collect->removeAllChildren();
        },
        [&] {
            for (const std::string& picture : pictures) plain->addChild(HVRLoadSprite::createSprite(picture));
            plain->removeAllChildren();
        },
        "sprites_ms");
    state.counters["icons"] = static_cast<double>(icons);
    HVRSingletonRegistry::purgeAll();
    director->end();
}
BENCHMARK(BM_RewardFlightSetUp5)->UseManualTime()->Unit(benchmark::kMicrosecond);
// The goal is a limit on the flight's own time, not on its ratio to the anchor.
HVR_BENCH_ROW("BM_RewardFlightSetUp5",
              "a claimed quest's reward flight of 5 rewards set up, then cleared",
              "the same 5 pictures made as plain sprites, added and removed",
              "sprites_ms",
              "time_ms < 0.5");
