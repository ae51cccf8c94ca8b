#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine.h"
#include "RunFolder.h"
#include "controller/HVRSceneController.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "scene/battle/BattleScene.h"
#include "scene/battle/HVRBattleManager.h"
#include "scene/battle/HVRBattleObjectManager.h"
#include "BenchClient.h"
#include "Goals.h"
#include "Paired.h"
#include "Smoke.h"

using namespace engine;

namespace {

constexpr int kUnitsPerSide = 20;

// Two sides of 20 troop units that never fall; every round each unit attacks its opposite number
// (a hit due six rounds later), and every fifth round each attacker moves first.
std::string replayReport(int rounds) {
    std::string members, entries;
    for (int i = 1; i <= kUnitsPerSide; ++i) members += std::to_string(i) + "|107002|1000000|1000000|1|100;";
    for (int round = 0; round < rounds; ++round) {
        for (int i = 1; i <= kUnitsPerSide; ++i) {
            const std::string a = "1_1_" + std::to_string(i), d = "2_1_" + std::to_string(i), r = std::to_string(round);
            if (round % 5 == 0) entries += a + "|mv|0|70|" + d + "|" + r + "|1;";
            entries += a + "|gj|" + d + "|" + r + "|1|40|sh|40;";
            entries += d + "|gj|" + a + "|" + r + "|1|40|sh|40;";
        }
    }
    nlohmann::json report = {{"attacker", {{"playername", "Ann"}, {"member", members}}},
                             {"defender", {{"playername", "Bob"}, {"member", members}}},
                             {"battlereport", {{"winside", 2}, {"maxRound", rounds}, {"report", entries}}}};
    return report.dump();
}

}  // namespace

// One round step of a replay with 40 units on the field (40 attacks broadcast, their hits landing,
// hit numbers shown; goal under 0.1 ms), beside 40 plain nodes made, placed, added and removed in
// the same run (counter "ratio": step / nodes). Between steps the field's actions run 0.8 s
// (untimed), as between two rounds on screen.
static void BM_BattleRoundStepFortyUnits(benchmark::State& state) {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-battle-scene-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    const int rounds = smoke::sized(300, 20);
    Dictionary* reply = Dictionary::create();
    reply->setObject(String::create(replayReport(rounds)), "report");
    if (!HVRBattleManager::shared()->parseBattleReport(reply)) {
        state.SkipWithError("the report was refused");
        return;
    }
    Director* director = Director::getInstance();
    HVRSceneController::getInstance()->gotoScene(2, false, true, 1);
    auto* battle = dynamic_cast<BattleScene*>(HVRSceneController::getInstance()->getCurrentLayerByLevel(0));
    if (!battle || battle->getArrAttackers()->count() + battle->getArrDefenders()->count() != 2 * kUnitsPerSide) {
        state.SkipWithError("the field does not hold 40 units");
        return;
    }
    battle->unscheduleAllCallbacks();
    Node* parent = Node::create();
    parent->retain();
    const size_t units = 2 * kUnitsPerSide;

    std::vector<double> ratios;
    double anchorSeconds = 0;
    for (auto _ : state) {
        // A played-out report starts again, untimed.
        if (battle->getStep() >= rounds) {
            battle->replay(nullptr);
            battle->unscheduleAllCallbacks();
        }
        auto step = [&] { battle->playRoundStep(); };
        auto nodes = [&] {
            for (size_t i = 0; i < units; ++i) {
                Node* node = Node::create();
                node->setPosition(Vec2(static_cast<float>(i), 10.f));
                parent->addChild(node, static_cast<int>(i));
                node->removeFromParentAndCleanup(true);
            }
        };
        const double f = paired::secondsOf(step);
        const double a = paired::secondsOf(nodes);
        state.SetIterationTime(f);
        anchorSeconds += a;
        ratios.push_back(a > 0 ? f / a : 0);
        director->mainLoop(0.8f);
    }
    if (!ratios.empty()) {
        state.counters["nodes_ms"] = anchorSeconds * 1e3 / static_cast<double>(ratios.size());
        state.counters["ratio"] = paired::median(ratios);
    }
    parent->release();
    leaveBenchFolder(writable);
}
BENCHMARK(BM_BattleRoundStepFortyUnits)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_BattleRoundStepFortyUnits",
              "one round step of the replay with 20 against 20 units, 40 attacks and their hits",
              "40 plain nodes made, placed, added and removed",
              "nodes_ms",
              "time_ms < 0.1");
