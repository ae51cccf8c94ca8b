/*
 * Sets two hero calculations beside the bare look-ups they rest on: the equipment's effect values
 * against a std::map, and the rebuild of the generals' skill effects against the database reads it
 * needs. Both benchmarks start the client on the same small generated database, fill their manager
 * through its normal entry points with dictionaries shaped like server records, and check one
 * known effect after timing. The managers are shared instances, so each benchmark purges its own
 * before filling it and again at the end; otherwise its records would still be there for whatever
 * runs next.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRXMLParser.h"
#include "RunFolder.h"
#include "controller/HVREQUMController.h"
#include "controller/HVRGeneralManager.h"
#include "controller/HVRLocalController.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "BenchClient.h"
#include "Goals.h"
#include "Paired.h"
#include "Smoke.h"

using namespace engine;

namespace {

constexpr int kTrees = 3;
constexpr int kSkillsPerTree = 10;
// Worn four to a piece, so this must stay a multiple of four: 200 gives 50 pieces, while 202 would
// still give 50 and leave two effects out.
constexpr int kEffects = 200;

// Tree 2, skill 3 gives "53003". The trees' own ids start at 50000, below every skill id, and
// fewer than 1000 skills a tree keeps the trees' ranges apart.
std::string skillId(int tree, int skill) { return std::to_string(51000 + tree * 1000 + skill); }

// Three trees of ten skills, each skill of type 0 with two effects; no "equip_range".
std::string heroesDatabase() {
    std::string xml = "<Database><Group name=\"ability\">";
    for (int tree = 0; tree < kTrees; ++tree) {
        std::string skills, positions;
        for (int skill = 0; skill < kSkillsPerTree; ++skill) {
            // The lists are joined with "|" and have no leading separator: "51000|51001|..." for
            // the skills and "1;1|2;1|..." for the positions. Both have the same length and order.
            skills += (skill ? "|" : "") + skillId(tree, skill);
            positions += (skill ? "|" : "") + std::to_string(skill + 1) + ";1";
            // Tree 1, skill 3 gets type_value "1" and para1 "103|121". The first effect id repeats
            // across the trees and the second across all skills of one tree, so the rebuild has to
            // add up many contributions to the same effect.
            xml += "<ItemSpec id=\"" + skillId(tree, skill) + "\" max_lv=\"5\" type=\"0\" type_value=\"" +
                   std::to_string(skill % 2) + "\" para1=\"" + std::to_string(100 + skill) + "|" +
                   std::to_string(120 + tree) + "\" base=\"5|6\" add=\"1|2\"/>";
        }
        xml += "<ItemSpec id=\"" + std::to_string(50000 + tree) + "\" skill=\"" + skills + "\" position=\"" + positions + "\"/>";
    }
    return xml + "</Group></Database>";
}

// Returns the folder it made; the caller hands it to leaveBenchFolder when it is done.
std::string startWithHeroes() {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-heroes-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    HVRLocalController::shared()->DBXMLManager()->initWithText(heroesDatabase());
    return writable;
}

}  // namespace

// getEQUMEffect over 10,000 effect ids with 200 effects worn and no "equip_range" in the database,
// beside std::map::find of the same ids in a map of the same 200 values, in the same run (counter
// "ratio": look-ups / finds; goal within 2): the empty group is read once, not at every sum.
static void BM_EquipmentEffectWithoutRange(benchmark::State& state) {
    const std::string writable = startWithHeroes();
    HVREQUMController::purgeData();
    Array* pieces = Array::create();
    std::map<int, float> plain;
    for (int i = 0; i < kEffects / 4; ++i) {
        std::string attr;
        for (int j = 0; j < 4; ++j) {
            // Piece 2 carries effects 1008 to 1011, as "1008,1.5|1009,1.5|1010,1.5|1011,1.5". No
            // effect is on two pieces, so the plain map can hold the same values without summing.
            const int effect = 1000 + i * 4 + j;
            attr += (j ? "|" : "") + std::to_string(effect) + ",1.5";
            plain[effect] = 1.5f;
        }
        Dictionary* piece = Dictionary::create();
        piece->setObject(String::create("eq-" + std::to_string(i)), "uuid");
        piece->setObject(String::create("7"), "heroid");
        piece->setObject(String::create("1"), "sta");
        piece->setObject(String::create(attr), "attr");
        pieces->addObject(piece);
    }
    Dictionary* login = Dictionary::create();
    login->setObject(pieces, "heroEquips");
    HVREQUMController* equipment = HVREQUMController::getInstance();
    equipment->retInitData(login);
    std::vector<int> ids;
    // 7919 shares no factor with 400, so every 400 steps visit each id from 900 to 1299 once, in
    // scattered order: 900, 1219, 1138 and so on. Worn are 1000 to 1199. The largest product,
    // about 79 million, fits an int.
    for (int i = 0; i < 10000; ++i) ids.push_back(900 + (i * 7919) % 400);  // half of them worn
    double sink = 0;
    paired::run(
        state,
        [&] {
            for (int id : ids) sink += equipment->getEQUMEffect(id);
        },
        [&] {
            for (int id : ids) {
                // find leaves the map as it is; operator[] would insert the ids that aren't worn
                // and the map would grow past its 200 values.
                auto it = plain.find(id);
                sink += it == plain.end() ? 0.f : it->second;
            }
        },
        "map_find_ms");
    benchmark::DoNotOptimize(sink);
    // 1.5 is exact in binary, so comparing floats with != is sound here. An effect counted twice
    // would fail as well as a missing one.
    if (equipment->getEQUMEffect(1000) != 1.5f) state.SkipWithError("the worn effects were not read");
    HVREQUMController::purgeData();
    Director::getInstance()->mainLoop(1 / 60.f);
    leaveBenchFolder(writable);
}
BENCHMARK(BM_EquipmentEffectWithoutRange)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_EquipmentEffectWithoutRange",
              "the hero equipment's share of an effect over 10,000 effect ids, 200 effects worn, no "
              "\"equip_range\" in the database",
              "`std::map::find` of the same ids",
              "map_find_ms",
              "ratio <= 2");

// resetGeneralSkillEffectValue over 50 generals with three trees of ten learnt skills, beside the
// database look-ups of the same skills done bare (each skill's "type", "para1", "base", "add" and
// "type_value" by getPropById) in the same run (counter "ratio": rebuild / look-ups; goal within 1.5).
static void BM_ResetGeneralSkillEffects(benchmark::State& state) {
    const std::string writable = startWithHeroes();
    // The generals live in the global data and the summed effects in the manager, so both are
    // emptied, here and again at the end.
    HVRGlobalData::shared()->generals.clear();
    HVRGeneralManager::purgeData();
    HVRGeneralManager* manager = HVRGeneralManager::getInstance();
    const int generals = smoke::sized(50, 5);
    for (int g = 0; g < generals; ++g) {
        Dictionary* record = Dictionary::create();
        // The uuid differs for each general while the generalId is the same for all of them.
        record->setObject(String::create("g-" + std::to_string(1000 + g)), "uuid");
        record->setObject(String::create("100001"), "generalId");
        Array* abilities = Array::create();
        for (int tree = 0; tree < kTrees; ++tree) {
            // One record per tree: its "id", and beside it a key for each skill id holding the
            // points learnt.
            Dictionary* learnt = Dictionary::create();
            learnt->setObject(String::create(std::to_string(50000 + tree)), "id");
            // Points run from 1 to 5, within the skills' max_lv: general 3 has 3 points in skill
            // 4, as 1 + 7 % 5. None is 0, so the anchor's check on points drops no skill.
            for (int skill = 0; skill < kSkillsPerTree; ++skill)
                learnt->setObject(String::create(std::to_string(1 + (g + skill) % 5)), skillId(tree, skill));
            abilities->addObject(learnt);
        }
        record->setObject(abilities, "ability");
        manager->addGeneral(record);
    }
    size_t sink = 0;
    paired::run(
        state,
        [&] {
            manager->resetGeneralSkillEffectValue();
            sink += manager->skillEffectValues.size();
        },
        [&] {
            for (const auto& entry : HVRGlobalData::shared()->generals)
                for (const auto& tree : entry.second.skillTrees)
                    for (const auto& skill : tree.second) {
                        if (!skill.second || skill.second->points <= 0) continue;
                        // Five reads for each of a general's 30 skills, or 7,500 an iteration with
                        // 50 generals. Adding up the text sizes keeps the results in use.
                        for (const char* key : {"type", "para1", "base", "add", "type_value"})
                            sink += HVRCommonUtils::getPropById(skill.first, key).size();
                    }
        },
        "lookups_ms");
    benchmark::DoNotOptimize(sink);
    // Effect 120 is the second effect of every skill in tree 0, so a sum above zero needs both the
    // database and the generals' points to have been read.
    if (manager->getValueByEffect(120) <= 0) state.SkipWithError("no effect values were summed");
    HVRGlobalData::shared()->generals.clear();
    HVRGeneralManager::purgeData();
    Director::getInstance()->mainLoop(1 / 60.f);
    leaveBenchFolder(writable);
}
BENCHMARK(BM_ResetGeneralSkillEffects)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_ResetGeneralSkillEffects",
              "the generals' skill effect values rebuilt: 50 generals, three trees of ten learnt skills each",
              "the same skills' database look-ups done bare",
              "lookups_ms",
              "ratio <= 1.5");
