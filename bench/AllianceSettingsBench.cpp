/*
 * Measures the input tests a settings cell repeats while its text does not change, both in time
 * and in heap allocations. typedSettingsCell prepares a cell of one kind and runs the tests once,
 * and runSettingsCheck then repeats a single test through a member function pointer. The four
 * benchmarks differ only in the kind and the function they pass. Time and allocations are summed
 * over all rounds and divided at the end, because one check is too short to time by itself.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <string>

#include "AllocationCount.h"
#include "BenchClient.h"
#include "Engine.h"
#include "Ext/HVRSingleton.h"
#include "Goals.h"
#include "Paired.h"
#include "RunFolder.h"
#include "model/HVRAllianceInfo.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/alliance/HVRUpdateAllianceInfoDlg.h"

using namespace engine;

namespace {

constexpr int kSettingsChecksPerRound = 100;

// An open settings cell of the kind with its boxes typed, the text already tested once, on a
// client writing into writable.
HVRSafeObject<HVRAllianceChangeFunCell> typedSettingsCell(int kind, const std::string& writable) {
    HVRSingletonRegistry::purgeAll();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    // This is a reference into the global data, and the cell is given a pointer to the same
    // object, so the names set here are the ones the cell starts from.
    HVRAllianceInfo& alliance = HVRGlobalData::shared()->playerInfo.allianceInfo;
    alliance.name = "Northern Watch";
    alliance.abbr = "NRW";
    alliance.territory = {{1, {"t-1", "North Fort"}}, {2, {"t-2", "Ice Gate"}}, {3, {"t-3", "Sea Wall"}},
                          {4, {"t-4", "Old Mill"}}, {5, {"t-5", "Red Hill"}}};
    HVRSafeObject<HVRAllianceChangeFunCell> cell(HVRAllianceChangeFunCell::create("Setting", &alliance, kind));
    // An empty holder is handed back as it is, and the caller has to test it before use.
    if (!cell) return cell;
    cell->open();
    // The third title is 7 letters and one character of 3 bytes, so 10 bytes but 8 characters,
    // which tells a byte limit from a character limit. The fourth has only 2 bytes.
    const char* const titles[5] = {"Pup", "Hunter", "Officer\xE2\x82\xAC", "ab", "Warden"};
    for (int i = 0; i < HVRAllianceChangeFunCell::kBoxCount; ++i) {
        // A getter gives null for a box this kind of cell does not have, so the same loop serves
        // all four kinds. The titles array has five entries, so kBoxCount must not exceed 5.
        if (EditBox* box = cell->getRankBox(i)) box->setText(titles[i]);
        if (EditBox* box = cell->getTerritoryBox(i)) box->setText(titles[i]);
    }
    // The typed text differs from the name and tag stored above, so the cell holds an edited value
    // and not the current one.
    if (EditBox* box = cell->getNameBox()) box->setText(kind == kSettingTag ? "SWT" : "Southern Watch");
    // The first tests after typing run here, outside the measured part, so the rounds see only
    // unchanged text and any work done once per change is already over.
    cell->checkAllianceNameAndAbbr();
    cell->checkRankTitle();
    cell->checkTerritoryTitle();
    return cell;
}

// The same five texts tested by length in a plain loop: what any per-frame test costs at least.
struct PlainSettingsBoxes {
    std::array<std::string, 5> texts{"Pup", "Hunter", "Officer\xE2\x82\xAC", "ab", "Warden"};
    std::array<int, 5> marks{};
    bool enabled = false;
    void check() {
        bool valid = true;
        bool filled = false;
        for (size_t i = 0; i < texts.size(); ++i) {
            const size_t bytes = texts[i].size();
            // Empty gives 0, 3 to 10 bytes give 1 and everything else 2. The five texts have 3, 6,
            // 10, 2 and 6 bytes, so the marks are 1, 1, 1, 2, 1.
            marks[i] = bytes == 0 ? 0 : bytes >= 3 && bytes <= 10 ? 1 : 2;
            filled = filled || bytes > 0;
            valid = valid && marks[i] != 2;
        }
        // At least one text must be filled and none may be marked 2. Empty texts alone do not make
        // the set invalid, but five of them leave it disabled. Here "ab" keeps the result false.
        enabled = filled && valid;
        benchmark::DoNotOptimize(marks);
    }
};

void runSettingsCheck(benchmark::State& state, int kind, void (HVRAllianceChangeFunCell::*check)()) {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-settings-bench/").string();
    HVRSafeObject<HVRAllianceChangeFunCell> cell = typedSettingsCell(kind, writable);
    if (!cell) {
        state.SkipWithError("the settings cell was not made");
        return;
    }
    PlainSettingsBoxes plain;
    uint64_t checks = 0;
    uint64_t allocations = 0;
    double seconds = 0;
    paired::run(
        state,
        [&] {
            // The allocation count is taken before the clock starts and read again after it stops,
            // so counting does not add to the seconds.
            const uint64_t before = benchalloc::count();
            const paired::Clock::time_point start = paired::Clock::now();
            for (int i = 0; i < kSettingsChecksPerRound; ++i) ((*cell).*check)();
            seconds += std::chrono::duration<double>(paired::Clock::now() - start).count();
            allocations += benchalloc::count() - before;
            checks += kSettingsChecksPerRound;
        },
        [&] {
            for (int i = 0; i < kSettingsChecksPerRound; ++i) plain.check();
        },
        "plain_loop_ms");
    leaveBenchFolder(writable);
    // Without a single finished round there is nothing to divide by, so no counters are set.
    if (!checks) return;
    // Even one allocation in a round shows: it gives 0.01 per check, which already misses a goal
    // of 0.
    state.counters["allocations_per_check"] = static_cast<double>(allocations) / static_cast<double>(checks);
    // For example, 1,000 rounds are 100,000 checks, and 0.05 seconds in total then give 0.5
    // microseconds per check.
    state.counters["us_per_check"] = seconds * 1e6 / static_cast<double>(checks);
}

}  // namespace

// The settings' per-frame tests while the text stands still: the name box, the tag box, and the
// five rank title and territory name boxes. Goal: each under 5 us and no allocation
// ("allocations_per_check" 0). The time is per round of 100 checks; "us_per_check" is per check.
// Anchor, in the same iterations: the five texts' byte test in a plain loop.
static void BM_SettingsNameCheck(benchmark::State& state) {
    runSettingsCheck(state, kSettingName, &HVRAllianceChangeFunCell::checkAllianceNameAndAbbr);
}
// The name and the tag share one test function; the kind passed to the cell decides which of the
// two is edited.
static void BM_SettingsTagCheck(benchmark::State& state) {
    runSettingsCheck(state, kSettingTag, &HVRAllianceChangeFunCell::checkAllianceNameAndAbbr);
}
static void BM_SettingsRankTitlesCheck(benchmark::State& state) {
    runSettingsCheck(state, kSettingRankTitles, &HVRAllianceChangeFunCell::checkRankTitle);
}
static void BM_SettingsTerritoryNamesCheck(benchmark::State& state) {
    runSettingsCheck(state, kSettingTerritoryNames, &HVRAllianceChangeFunCell::checkTerritoryTitle);
}
BENCHMARK(BM_SettingsNameCheck)->UseManualTime()->Unit(benchmark::kMicrosecond);
// The goal is set on the two counters and not on the reported time, which covers 100 checks and
// may reach 500 microseconds at the limit.
HVR_BENCH_ROW("BM_SettingsNameCheck",
              "the alliance settings' per-frame test of the name box, 100 checks a round",
              "",
              "",
              "us_per_check < 5; allocations_per_check <= 0");
BENCHMARK(BM_SettingsTagCheck)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_SettingsTagCheck", "the same of the tag box", "", "", "us_per_check < 5; allocations_per_check <= 0");
BENCHMARK(BM_SettingsRankTitlesCheck)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_SettingsRankTitlesCheck",
              "the same of the five rank title boxes",
              "",
              "",
              "us_per_check < 5; allocations_per_check <= 0");
BENCHMARK(BM_SettingsTerritoryNamesCheck)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_SettingsTerritoryNamesCheck",
              "the same of the five territory name boxes",
              "",
              "",
              "us_per_check < 5; allocations_per_check <= 0");
