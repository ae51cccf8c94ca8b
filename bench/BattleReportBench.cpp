#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine.h"
#include "Goals.h"
#include "Paired.h"
#include "model/HVRBattleReport.h"
#include "scene/battle/HVRBattleManager.h"
#include "scene/battle/HVRBattleObjectManager.h"

using namespace engine;

namespace {

constexpr int kEntries = 10000;
constexpr int kRounds = 300;

// The entry list of a 300-round fight: moves, attacks with one or two hits, skills and traps.
std::string entryList() {
    std::string list;
    for (int i = 0; i < kEntries; ++i) {
        const int round = i * (kRounds - 12) / kEntries;
        const std::string actor = std::to_string(1 + i % 2) + "_1_" + std::to_string(1 + i % 20);
        const std::string target = std::to_string(2 - i % 2) + "_1_" + std::to_string(1 + (i * 7) % 20);
        switch (i % 5) {
            case 0: list += actor + "|mv|" + std::to_string(i % 90) + "|70|" + target + "|" + std::to_string(round) + "|3"; break;
            case 1: list += actor + "|gj|" + target + "|" + std::to_string(round) + "|1|938|sh|938"; break;
            case 2: list += actor + "|gj|" + target + "|" + std::to_string(round) + "|2|1200|sh|600|bj|600"; break;
            case 3: list += actor + "|jn|5001|" + std::to_string(round) + "|" + target + "|0|250"; break;
            default: list += "xj|" + std::to_string(round) + "|107900|" + target + "|sh|40"; break;
        }
        list += ';';
    }
    return list;
}

std::string reportText(const std::string& entries) {
    std::string members;
    for (int i = 1; i <= 20; ++i) members += std::to_string(i) + "|107002|285|285|" + std::to_string(i) + "|100;";
    nlohmann::json report = {{"attacker", {{"playername", "Ann"}, {"member", members}, {"general", "1|200001|5"}}},
                             {"defender", {{"playername", "Bob"}, {"member", members}}},
                             {"battlereport", {{"winside", 0}, {"maxRound", kRounds}, {"report", entries}}}};
    return report.dump();
}

// The anchor: the entry list split into its entries and their fields as string views.
size_t splitFields(const std::string& list, std::vector<std::string_view>& items, std::vector<std::string_view>& fields) {
    items.clear();
    HVRBattleReport::split(list, ';', items);
    size_t count = 0;
    for (std::string_view item : items) {
        fields.clear();
        HVRBattleReport::split(item, '|', fields);
        count += fields.size();
    }
    return count;
}

}  // namespace

// The report read whole into its values (JSON, players, 10,000 entries and their hits, the checks);
// anchor: its entry list split into fields with string views.
static void BM_BattleReportRead(benchmark::State& state) {
    const std::string list = entryList();
    const std::string text = reportText(list);
    std::vector<std::string_view> items, fields;
    HVRBattleReport report;
    bool failed = false;
    paired::run(
        state, [&] { failed = failed || !HVRBattleReport::read(text, report).empty(); },
        [&] { benchmark::DoNotOptimize(splitFields(list, items, fields)); }, "split_ms");
    if (failed) state.SkipWithError("the report was refused");
    // What a read allocates: a vector of entries, of hits and of skill hits (each reserved or grown
    // geometrically), the report text without its long strings (those are read in place) and its
    // JSON document; the entries' texts are short enough to stay inline.
    state.counters["entries"] = static_cast<double>(report.entries.size());
    state.counters["hits"] = static_cast<double>(report.hits.size());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_BattleReportRead)->UseManualTime()->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_BattleReportRead",
              "a battle report of 10,000 entries and 300 rounds read",
              "its entry list split into fields with string views",
              "split_ms",
              "ratio <= 5");

// The same report parsed into the battle records (an engine object per entry, its grid, its two
// lists and its hits); anchor as above.
static void BM_BattleReportRecords(benchmark::State& state) {
    const std::string list = entryList();
    Dictionary* reply = Dictionary::create();
    reply->retain();
    reply->setObject(String::create(reportText(list)), "report");
    std::vector<std::string_view> items, fields;
    bool failed = false;
    paired::run(
        state,
        [&] {
            failed = failed || !HVRBattleManager::shared()->parseBattleReport(reply);
            AutoreleasePool::getInstance()->clear();
        },
        [&] { benchmark::DoNotOptimize(splitFields(list, items, fields)); }, "split_ms");
    if (failed) state.SkipWithError("the report was refused");
    // Engine objects made per parse: per entry its result, grid, hurt list and skill list, plus one
    // per hit; per round its sequence and results list.
    size_t objects = 0;
    for (Ref* sequence : *HVRBattleObjectManager::shared()->getBattleSequences()) {
        objects += 2;
        for (Ref* result : *static_cast<HVRBattleSequenceObject*>(sequence)->getResults())
            objects += 4 + static_cast<HVRBattleResult*>(result)->getHurtList()->count();
    }
    state.counters["objects"] = static_cast<double>(objects);
    reply->release();
}
BENCHMARK(BM_BattleReportRecords)->UseManualTime()->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_BattleReportRecords",
              "the same report read into the full engine records",
              "the same split",
              "split_ms",
              "");
