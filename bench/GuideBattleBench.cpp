#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "Engine.h"
#include "Ext/HVRXMLParser.h"
#include "Goals.h"
#include "Paired.h"
#include "RunFolder.h"
#include "scene/battle/HVRAttackEffectManager.h"
#include "scene/battle/HVRGuideBattleLayer.h"
#include "scene/battle/HVRGuideUnit.h"

using namespace engine;

namespace {

// A folder of the run's own for the "local/" files; removed at exit.
struct GuideBattleFolder : RunFolder {
    GuideBattleFolder() : RunFolder("hvr-guide-bench") {
        std::filesystem::create_directories(path + "local");
        FileUtils::getInstance()->setSearchPaths({path});
    }
};

GuideBattleFolder& guideFolder() {
    static GuideBattleFolder f;
    return f;
}

// `units` soldiers spawned at the first tick and `operations` items due one a tick after it.
void writeGuideTimeline(int units, int operations) {
    std::ofstream file(guideFolder().path + HVRGuideBattleLayer::kTimeline);
    file << "<Database><Group name=\"people\">";
    for (int i = 0; i < units; ++i)
        file << "<Item id=\"" << 10000 + i << "\" born=\"0.1\" type=\"" << 1 + i % 3 << "\" resource=\"a010_0\" position=\""
             << 1000 + i << ",1500|" << 1000 + i << ",1500\"/>";
    file << "</Group><Group name=\"Operation\">";
    for (int i = 0; i < operations; ++i)
        file << "<Item id=\"" << 20000 + i << "\" born=\"" << (i + 2) / 10.0 << "\" type=\"99\"/>";
    file << "</Group></Database>";
}

void addGuideFrames() {
    for (const char* name : {"a010_0_N_attack_0_1.png", "yuren_N_attack_0.png", "miss_att0.png", "Dragon_1.png",
                             "disappear.png", "a010_0_W_attack_0.png", "a010_0_SW_attack_0.png"})
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("guide_soldier.png", Rect(0, 0, 40, 40)), name);
}

void writeEffectTable(int items) {
    std::ofstream file(guideFolder().path + HVRAttackEffectManager::kFile);
    file << "<Database><Group name=\"soldier_effect\">";
    for (int i = 0; i < items; ++i)
        file << "<Item id=\"" << 1000 + i << "\" name=\"unit" << i
             << "\" effect_attack=\"fx_%s_%d.png\" scale=\"1.5\" offsetL=\"-30,10\" offsetR=\"30,10\" offsetT=\"0,40\""
                " offsetB=\"0,-20\" offsetTL=\"-20,30\" offsetTR=\"20,30\" offsetBL=\"-20,-10\" offsetBR=\"20,-10\"/>";
    file << "</Group></Database>";
}

}  // namespace

// One tick of the guide battle with 200 units on the field and 200 timeline items still to come
// (one due a tick): the death zones, the units' ticks, the due items looked up in the tick maps.
// The anchor, in the same iterations: the 200 units' own ticks alone. The goal: ratio within 1.5.
static void BM_GuideBattleTick200(benchmark::State& state) {
    openBenchWindow();
    Director* director = Director::getInstance();
    director->runWithScene(Scene::create());
    director->mainLoop(1.0f / 60);
    guideFolder();
    addGuideFrames();
    writeGuideTimeline(200, 200);
    HVRGuideBattleLayer* battle = HVRGuideBattleLayer::create();
    director->getRunningScene()->addChild(battle);
    battle->onEnterFrame(0);
    std::vector<HVRGuideUnit*> units;
    for (const auto& unit : battle->getGeneralList()) units.push_back(unit.get());
    if (units.size() != 200) {
        state.SkipWithError("the units did not spawn");
        return;
    }
    paired::run(
        state, [&] { battle->onEnterFrame(0); },
        [&] {
            for (HVRGuideUnit* unit : units) unit->onEnterFrame(0);
        },
        "units_ms");
    state.counters["units"] = static_cast<double>(battle->getGeneralList().size());
    director->end();
}
BENCHMARK(BM_GuideBattleTick200)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_GuideBattleTick200",
              "one guide-battle tick with 200 units and 200 timeline items to come",
              "the 200 units' own ticks alone",
              "units_ms",
              "ratio <= 1.5");

// The effect table's first read: "local/soldier_effect.xml" of 200 effects read into a new manager
// (every id from 1000 to 9999 looked up). Goal: under 2 ms. The anchor, in the same iterations: the
// same file read by the XML reader alone.
static void BM_EffectTableFirstRead(benchmark::State& state) {
    guideFolder();
    writeEffectTable(200);
    size_t effects = 0;
    paired::run(
        state,
        [&] {
            HVRAttackEffectManager::purge();
            effects = HVRAttackEffectManager::shared()->effectCount();
        },
        [&] {
            HVRXMLParser* reader = HVRXMLParser::parseWithFile(HVRAttackEffectManager::kFile, HVRAttackEffectManager::kFile);
            benchmark::DoNotOptimize(reader);
            if (reader) reader->release();
        },
        "xml_ms");
    HVRAttackEffectManager::purge();
    state.counters["effects"] = static_cast<double>(effects);
    if (effects != 200) state.SkipWithError("the table did not read whole");
}
BENCHMARK(BM_EffectTableFirstRead)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_EffectTableFirstRead",
              "the attack-effect table's first read, 200 effects",
              "the XML reader alone on the same file",
              "xml_ms",
              "time_ms < 2");
