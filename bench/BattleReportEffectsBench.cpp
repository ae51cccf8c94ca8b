/*
 * Times collectWarEffects on a made-up attribute table and mail, beside a hand-written sum over a
 * hash map. The definitions are put into the shared general manager, where both sides read them,
 * and the mail holds one effect list for each army. Each timed pass repeats the work for the same
 * number of rounds on both sides. The manager is purged before and after, so the made-up
 * definitions neither mix with others nor stay for later benchmarks.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine.h"
#include "Goals.h"
#include "Paired.h"
#include "Smoke.h"
#include "Ext/HVRIniParser.h"
#include "controller/HVRGeneralManager.h"
#include "controller/HVRLocalController.h"
#include "model/HVRAttributeInfo.h"
#include "model/HVRMailInfo.h"
#include "view/dialog/mail/HVRBattleReportMailDlg.h"

using namespace engine;

namespace {

constexpr int kDefinitions = 300;
constexpr int kEffectsASide = 40;

// Attribute definition i: two effects (1000 + 2i and 1001 + 2i, the second with a ";" tail), shown
// in mails for the attacker (even i), the defender (odd i) or both (every third).
HVRAttributeInfo* definition(int i) {
    HVRAttributeInfo* info = HVRAttributeInfo::create(nullptr);
    info->id = 900000 + i;
    // Definition 3 gets "1006|1007;5". Over all 300, the ids 1000 to 1599 each occur once.
    info->effect = std::to_string(1000 + 2 * i) + "|" + std::to_string(1001 + 2 * i) + ";5";
    info->name = "bench_attr_" + std::to_string(i);
    info->inMail = true;
    // Definition 2 is for the attacker alone, 1 for the defender alone, and 3 for both.
    info->isAttack = i % 2 == 0 || i % 3 == 0;
    info->isDefend = i % 2 == 1 || i % 3 == 0;
    info->show = i % 2;
    info->mailOrder = i % 17;
    return info;
}

// A side's "atkWarEffect" list: one dictionary of 40 effects spread over the definitions.
Array* effectsOf(int first) {
    // Keys step by 15, so with first = 7 they run from 1007 to 1592, inside the ids the
    // definitions cover, and every effect finds a match. The odd step makes them alternate between
    // a definition's first and second effect.
    Dictionary* effects = Dictionary::create();
    for (int k = 0; k < kEffectsASide; ++k)
        effects->setObject(String::create(std::to_string(3 + k)), std::to_string(1000 + first + 15 * k));
    Array* list = Array::create();
    list->addObject(effects);
    return list;
}

}  // namespace

// generateWarEff's lists (both sides read, every definition's effects summed and sorted) over 300
// attribute definitions with 40 effects a side, beside the same sums over std::unordered_map.
static void BM_BattleReportWarEffects(benchmark::State& state) {
    HVRGeneralManager::purgeData();
    HVRGeneralManager* manager = HVRGeneralManager::getInstance();
    manager->attributeInfos.clear();
    std::string texts;
    for (int i = 0; i < kDefinitions; ++i) {
        manager->attributeInfos[900000 + i] = definition(i);
        texts += "bench_attr_" + std::to_string(i) + "=Effect " + std::to_string(i) + "\n";
    }
    if (HVRIniParser* table = HVRLocalController::shared()->TextINIManager()) table->parseText(texts);
    HVRMailInfo* mail = HVRMailInfo::create();
    // The mail is used in every pass, so it is held until the release at the end.
    mail->retain();
    mail->atkWarEffect = effectsOf(0);
    mail->dfWarEffect = effectsOf(7);

    std::vector<BattleReportWarEffect> attacker, defender;
    const int rounds = smoke::sized(20, 2);
    int64_t anchorSum = 0;
    paired::run(
        state,
        [&] {
            for (int r = 0; r < rounds; ++r) HVRBattleReportMailDlg::collectWarEffects(*mail, attacker, defender);
            benchmark::DoNotOptimize(attacker.data());
        },
        [&] {
            for (int r = 0; r < rounds; ++r) {
                // Reset each round, so the final value is one round's sum: 3 to 42 add up to 900 a
                // side, 1800 for both.
                anchorSum = 0;
                for (Array* list : {mail->atkWarEffect.get(), mail->dfWarEffect.get()}) {
                    std::unordered_map<int, int> values;
                    for (const Dictionary::Entry& entry : *static_cast<Dictionary*>(list->objectAtIndex(0)))
                        values[std::stoi(entry.first)] = std::stoi(static_cast<String*>(entry.second)->getCString());
                    for (const auto& [id, info] : manager->attributeInfos) {
                        const std::string& text = info->effect;
                        // Ends by itself, since from moves past the size after the last piece. For
                        // "1006|1007;5" it reads from 0 to 4, then from 5 to 9, and stops at 12.
                        for (size_t from = 0; from <= text.size();) {
                            size_t end = text.find('|', from);
                            if (end == std::string::npos) end = text.size();
                            // Cuts off a ";" tail. Without one, find returns npos, the largest
                            // size_t, and min picks end.
                            const size_t stop = std::min(end, text.find(';', from));
                            auto found = values.find(std::atoi(text.substr(from, stop - from).c_str()));
                            if (found != values.end()) anchorSum += found->second;
                            from = end + 1;
                        }
                    }
                }
                benchmark::DoNotOptimize(anchorSum);
            }
        },
        "map_ms");
    // Guards against timing empty work: if no id matched, the figures would mean nothing.
    if (attacker.empty() || defender.empty() || anchorSum == 0) state.SkipWithError("no effect summed");
    mail->release();
    HVRGeneralManager::purgeData();
    AutoreleasePool::getInstance()->clear();
}
BENCHMARK(BM_BattleReportWarEffects)->UseManualTime()->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_BattleReportWarEffects",
              "`generateWarEff`'s lists over 300 attribute definitions and 40 effects a side",
              "the same sums over a `std::unordered_map`", "map_ms", "ratio <= 2");
