/*
 * Measures opening a list of sciences up to its first frame, and the once-a-second step of its
 * tiles. Neither the dialog nor the cells are handed any records: they get at most a floor and an
 * id, and the data sits in the shared science controller. ScienceTables therefore fills that
 * controller before anything is created and empties it after the dialogs are gone. Each benchmark
 * makes its own ScienceTables first, so the data outlasts the cells made after it.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchClient.h"
#include "Engine.h"
#include "Goals.h"
#include "Paired.h"
#include "RunFolder.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRScienceController.h"
#include "model/HVRAllianceScienceInfo.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/alliance/AllScienceBigCell.h"
#include "view/dialog/alliance/AllScienceCell.h"
#include "view/dialog/alliance/HVRAllianceScienceListDlg.h"

using namespace engine;

namespace {

constexpr int kScienceFloors = 6;
constexpr int kSciencesPerFloor = 5;

// Six floors of five sciences, every floor open (each science at level 1), each researching for
// another ten minutes.
struct ScienceTables {
    std::string writable;

    ScienceTables() {
        writable = (std::filesystem::temp_directory_path() / "hvr-alliance-science-bench/").string();
        std::filesystem::create_directories(writable);
        startBenchClient(writable, [] { return HVRSceneContainer::create(); });
        HVRScienceController* sciences = HVRScienceController::getInstance();
        // Both containers are emptied first, so that only the 30 sciences made here are listed and
        // the row count can be checked exactly.
        sciences->allianceSciences.clear();
        sciences->floors.clear();
        // World time is read once, after the client has started, so all sciences share the same
        // start and finish.
        const int now = static_cast<int>(HVRGlobalData::shared()->getWorldTime());
        for (int floor = 1; floor <= kScienceFloors; ++floor) {
            for (int i = 0; i < kSciencesPerFloor; ++i) {
                // Ids are unique across floors as long as a floor has fewer than 100 sciences:
                // floor 1 gets 100 to 104 and floor 6 gets 600 to 604.
                const int id = floor * 100 + i;
                Dictionary* item = Dictionary::create();
                auto put = [item](const char* key, const std::string& value) { item->setObject(String::create(value), key); };
                put("id", std::to_string(id));
                put("floor", std::to_string(floor));
                // Floors 1 to 6 get 0, 5, 10, 15, 20 and 25 points, which equals the number of
                // level 1 sciences on the floors below. Changing kSciencesPerFloor without the
                // factor 5 breaks that match.
                put("points", std::to_string((floor - 1) * 5));
                put("donate", "5");
                put("max_lv", "20");
                put("name", "sc" + std::to_string(id));
                put("icon", "sc");
                HVRAllianceScienceInfo* science = HVRAllianceScienceInfo::create(item);
                science->level = 1;
                science->needPro = 100;
                // The span is 660 seconds with 60 already gone, so the time bar starts partly
                // filled. A run has to end within the remaining 600 seconds for the tiles to keep
                // counting throughout.
                science->startTime = now - 60;
                science->finishTime = now + 600;
                // A science is entered twice under the same id: the map gives the record, the
                // floor's list gives the order.
                sciences->allianceSciences[id] = science;
                sciences->floors[floor].push_back(id);
            }
        }
    }
    // Dialogs are removed and one more frame is run before the records are purged, so nothing on
    // screen outlives the data it shows. The director ends after both.
    ~ScienceTables() {
        HVRDialogController::getInstance()->removeAllDialog();
        Director::getInstance()->mainLoop(1.0f / 60);
        HVRScienceController::purgeData();
        Director::getInstance()->end();
        leaveBenchFolder(writable);
    }
};

// The science list of 6 open floors of 5 sciences opened: the dialog made, shown and its first
// frame drawn. Goal: under 5 ms; the anchor makes the 6 open floor rows (their 30 tiles) alone.
void BM_AllianceScienceListOpen(benchmark::State& state) {
    ScienceTables tables;
    size_t rows = 0;
    paired::run(
        state,
        [&] {
            HVRAllianceScienceListDlg* list = HVRAllianceScienceListDlg::create();
            // A failed creation leaves rows at its last value, which is 0 if no dialog was ever
            // made, and the check after the run then reports it.
            if (!list) return;
            HVRDialogController* dialogs = HVRDialogController::getInstance();
            dialogs->addDialogInView(list, true);
            Director::getInstance()->mainLoop(1.0f / 60);
            // The row count is read before the dialogs are removed, because the lambda holds no
            // reference of its own to the list.
            rows = list->getRows().size();
            dialogs->removeAllDialog();
            AutoreleasePool::getInstance()->clear();
        },
        [&] {
            std::vector<HVRSafeObject<AllScienceBigCell>> made;
            // The safe objects keep the rows alive when the pool is cleared. The vector frees them
            // on leaving the lambda, so making and destroying are both part of the anchor.
            for (int floor = 1; floor <= kScienceFloors; ++floor) made.emplace_back(AllScienceBigCell::create(floor, true, false));
            benchmark::DoNotOptimize(made.data());
            AutoreleasePool::getInstance()->clear();
        },
        "floor_rows_ms");
    if (rows != static_cast<size_t>(kScienceFloors)) state.SkipWithError("the floors were not all listed");
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_AllianceScienceListOpen)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_AllianceScienceListOpen",
              "the alliance science list of 6 open floors opened and its first frame drawn",
              "the 6 floor rows with their 30 tiles made alone",
              "floor_rows_ms",
              "time_ms < 5");

// The 30 tiles' one-second countdown step (text, time bar). Goal: under 50 us; the anchor is a plain
// loop over the same 30 records taking the same subtraction and share.
void BM_AllianceScienceTileSteps(benchmark::State& state) {
    ScienceTables tables;
    // Declared after the tables, so the tiles are destroyed before them, while the controller and
    // the director still exist.
    std::vector<HVRSafeObject<AllScienceCell>> tiles;
    std::vector<HVRAllianceScienceInfo*> records;
    for (const auto& [floor, ids] : HVRScienceController::getInstance()->floors)
        for (int id : ids) {
            tiles.emplace_back(AllScienceCell::create(floor, id, false));
            // Records are collected in the same order as the tiles, one for one, so both sides
            // walk the same 30 sciences.
            records.push_back(HVRScienceController::getInstance()->getAllianceScience(id));
        }
    // A tile whose countdown is not running would make the step look cheaper than it is, so the
    // benchmark stops here instead of timing it.
    for (const auto& tile : tiles)
        if (!tile || !tile->isCounting()) {
            state.SkipWithError("a tile is not counting");
            return;
        }
    paired::run(
        state,
        [&] {
            // The step is called directly with a delta of one second, so no frame is drawn and no
            // other node is updated within the time.
            for (const auto& tile : tiles) tile->onEnterFrame(1);
            AutoreleasePool::getInstance()->clear();
        },
        [&] {
            // The time is read once for the whole loop. One second after setup, left is 599 of a
            // 660 second span.
            const double now = HVRGlobalData::shared()->getWorldTime();
            double sum = 0;
            for (const HVRAllianceScienceInfo* science : records) {
                const double left = science->finishTime - now;
                sum += AllScienceCell::timeBarWidth(left, science->startTime, science->finishTime);
            }
            // Using the sum keeps the compiler from removing the loop.
            benchmark::DoNotOptimize(sum);
        },
        "plain_loop_ms");
    state.counters["tiles"] = static_cast<double>(tiles.size());
}
BENCHMARK(BM_AllianceScienceTileSteps)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_AllianceScienceTileSteps",
              "the 30 science tiles' one-second countdown step",
              "a plain loop over the same 30 records",
              "plain_loop_ms",
              "time_us < 50");

}  // namespace
