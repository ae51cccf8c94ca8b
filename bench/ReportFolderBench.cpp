/*
 * Measures how the monster mail folder prepares its rows for 1,000 reports, beside a plain loop
 * over the same reports. The folder is generated as JSON text, read into a dictionary, parsed into
 * a mail record and handed to the list view. Both halves keep their sum of heights outside the
 * timing, and the two sums are compared at the end to show that the same work was done. View and
 * record are released before the singletons are purged and the director is ended.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BenchClient.h"
#include "Engine.h"
#include "Ext/HVRSingleton.h"
#include "Goals.h"
#include "Paired.h"
#include "RunFolder.h"
#include "model/HVRMailMonsterCellInfo.h"
#include "model/HVRMailMonsterInfo.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/mail/MailMonsterListView.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// The row text at the end of the file states this number too, so the two change together.
constexpr int kReports = 1000;

// A folder of 1,000 reports of every outcome with 0 to 4 rewards, holding them all.
json folder() {
    json reports = json::array();
    for (int i = 0; i < kReports; ++i) {
        json rewards = json::array();
        // Report 7 gets two rewards, report 10 none.
        for (int r = 0; r < i % 5; ++r) rewards.push_back({{"type", "0"}, {"value", "100"}});
        // The remainder of i by 4 picks the outcome: 1 leaves "mchp" at "30", 2 adds "firstKill",
        // 3 adds "stat" and 0 does none of these. Rewards go by the remainder by 5, so all 20
        // pairs of outcome and reward count occur, each in 50 of the 1,000 reports.
        json report = {{"uid", "m" + std::to_string(i)}, {"type", "18"}, {"xy", "1205"},
                       {"def", {{"id", "250001"}, {"mchp", i % 4 == 1 ? "30" : "0"}}}, {"att", {{"exp", "0"}}},
                       {"rateReward", rewards}};
        if (i % 4 == 2) report["firstKill"] = "1";
        if (i % 4 == 3) report["stat"] = "1";
        reports.push_back(report);
    }
    return {{"uid", "bench-monsters"}, {"type", "18"}, {"totalNum", std::to_string(kReports)}, {"monster", reports}};
}

}  // namespace

// The monster folder's rows of 1,000 reports (setData) and every row's height
// (tableCellSizeForIndex). Anchor, in the same iterations: the same report pointers collected
// into a vector and the same heights summed in a plain loop.
static void BM_MonsterFolderRows(benchmark::State& state) {
    // Singletons left by an earlier benchmark go first, so none of their state reaches the client
    // started below.
    HVRSingletonRegistry::purgeAll();
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-report-folder-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    const std::string text = folder().dump();
    Dictionary* mail = readJsonObject(text.data(), text.size(), 8);
    HVRMailMonsterCellInfo* record = HVRMailMonsterCellInfo::create();
    record->retain();
    if (mail) {
        record->parse(mail);
        // The record has taken what it needs from the tree, so the reference from the reader ends
        // here. The number of parsed reports is checked below, before any timing.
        mail->release();
    }
    MailMonsterListView* view = MailMonsterListView::create(record);
    if (!view || record->reports->count() != static_cast<size_t>(kReports)) {
        state.SkipWithError("the monster folder did not open with its reports");
        record->release();
        return;
    }
    view->retain();
    TableView* table = view->getTable();
    double viewSum = 0;
    double loopSum = 0;
    std::vector<HVRMailMonsterInfo*> collected;
    paired::run(
        state,
        [&] {
            view->setData();
            const ssize_t rows = view->numberOfCellsInTableView(table);
            double sum = 0;
            for (ssize_t i = 0; i < rows; ++i) sum += view->tableCellSizeForIndex(table, i).height;
            viewSum = sum;
            benchmark::DoNotOptimize(sum);
        },
        [&] {
            // Clearing a vector keeps its capacity, so after the first pass the anchor no longer
            // pays for growing it.
            collected.clear();
            Array* reports = record->reports.get();
            for (size_t i = 0; i < reports->count(); ++i)
                collected.push_back(static_cast<HVRMailMonsterInfo*>(reports->objectAtIndex(i)));
            double sum = 0;
            for (HVRMailMonsterInfo* report : collected) sum += MailMonsterListView::heightOf(*report);
            loopSum = sum;
            benchmark::DoNotOptimize(sum);
        },
        "vector_loop_ms");
    // Compared without a tolerance: the same heights added in the same order give exactly the same
    // double, so a missing or wrongly sized row shows up here. The sums are those of the last
    // pass.
    if (viewSum != loopSum) state.SkipWithError("the heights differ from the loop's");
    state.counters["rows"] = static_cast<double>(view->getRows()->count());
    view->release();
    record->release();
    HVRSingletonRegistry::purgeAll();
    Director::getInstance()->end();
    // Comes last because it deletes the folder; before that it closes the key-value store and
    // moves the writable path elsewhere.
    leaveBenchFolder(writable);
}
BENCHMARK(BM_MonsterFolderRows)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_MonsterFolderRows",
              "the monster folder's rows of 1,000 reports (setData) and every row's height (tableCellSizeForIndex)",
              "the same report pointers collected into a vector and the same heights summed in a plain loop",
              "vector_loop_ms",
              "ratio <= 2");
