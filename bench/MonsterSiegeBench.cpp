/*
 * Times one tick of an alliance dialog's detail view against making the same texts by hand, inside
 * a running bench client. A fixture's constructor starts the client, loads texts and monsters,
 * fills the activity controller's shared info and then opens the dialog; its destructor takes this
 * down again. Both timed lambdas run while the fixture lives, and the by-hand one reads its end
 * times from that shared info. The result counts only if the detail view opened and the kill rows
 * were made.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "BenchClient.h"
#include "Engine.h"
#include "Ext/HVRIniParser.h"
#include "Ext/HVRTextHelpers.h"
#include "Ext/HVRXMLParser.h"
#include "Goals.h"
#include "Paired.h"
#include "RunFolder.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLocalController.h"
#include "model/HVRActivityEventObj.h"
#include "model/HVRAllianceActInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/alliance/HVRAllianceAcDlg.h"

using namespace engine;

namespace {

constexpr int kSiegeKillRows = 20;

struct SiegeDetail {
    std::string writable;
    HVRSafeObject<HVRAllianceAcDlg> siege;

    SiegeDetail() {
        writable = (std::filesystem::temp_directory_path() / "hvr-monster-siege-bench/").string();
        std::filesystem::create_directories(writable);
        startBenchClient(writable, [] { return HVRSceneContainer::create(); });
        // 20 monsters with names of their own, so that each kill makes its row.
        std::string texts = "133033=Siege ends in {0}\n133037=Next round\n133038= in {0}\n133034=Kills\n";
        std::string database = "<?xml version=\"1.0\"?><Database><Group name=\"monster\">";
        for (int i = 0; i < kSiegeKillRows; ++i) {
            const std::string id = std::to_string(300000 + i);
            // One id ties three things together: for i = 0 the text key m300000 gives the name,
            // the database item 300000 points to that key, and the kill list below uses 300000
            // again.
            texts += "m" + id + "=Monster " + id + "\n";
            database += "<ItemSpec id=\"" + id + "\" name=\"m" + id + "\"/>";
        }
        database += "</Group></Database>";
        HVRLocalController* local = HVRLocalController::shared();
        if (local->TextINIManager()) local->TextINIManager()->parseText(texts);
        if (local->DBXMLManager()) local->DBXMLManager()->initWithText(database);
        HVRGlobalData::shared()->playerInfo.setAllianceId("a1");
        const double now = HVRGlobalData::shared()->getWorldTime();
        HVRAllianceActInfo& info = HVRActivityController::getInstance()->getAllianceActInfo();
        // The times are offsets from one clock reading, so now lies inside both windows: the siege
        // began 300 before it and ends 900 after it, within the activity's 1800 on either side.
        info.activityST = now - 1800;
        info.activityET = now + 1800;
        info.siegeST = now - 300;
        info.siegeET = now + 900;
        info.nextRoundTime = now + 45;
        info.round = 3;
        std::vector<HVRAllianceActInfo::MonsterKill> kills;
        for (int i = 0; i < kSiegeKillRows; ++i) kills.push_back({std::to_string(300000 + i), i + 1});
        info.setMonsterInfo(std::move(kills));
        siege = HVRAllianceAcDlg::create(HVRActivityEventObj::create());
        // A null dialog still leaves a fully constructed object, so the destructor runs and ends
        // the client; the benchmark tests for null itself.
        if (!siege) return;
        HVRDialogController::getInstance()->addDialog(siege.get(), false, true);
        siege->freshView();
        Director::getInstance()->mainLoop(1.0f / 60);
    }
    ~SiegeDetail() {
        HVRDialogController::getInstance()->removeAllDialog();
        Director::getInstance()->mainLoop(1.0f / 60);
        // Dropped by hand here, since the member would otherwise be destroyed only after this
        // body, when the director has already ended.
        siege = nullptr;
        HVRActivityController::purgeData();
        Director::getInstance()->end();
        leaveBenchFolder(writable);
    }
};

// The siege's detail view with 20 kill rows, one second's tick: the title countdown, the next
// round's countdown and the round texts set. Goal: under 20 µs; the anchor makes the same three
// texts without the view (the counter's ratio).
void BM_MonsterSiegeDetailTick(benchmark::State& state) {
    SiegeDetail detail;
    if (!detail.siege || detail.siege->getShownView() != HVRAllianceAcDlg::View::Detail) {
        state.SkipWithError("the detail view did not open");
        return;
    }
    const HVRAllianceActInfo& info = HVRActivityController::getInstance()->getAllianceActInfo();
    paired::run(
        state,
        [&] {
            detail.siege->scheduleHandle(1);
            // Cleared inside the timed work on both sides, so each pays for releasing its own
            // temporaries; paired::run clears the pool again untimed.
            AutoreleasePool::getInstance()->clear();
        },
        [&] {
            const double now = HVRGlobalData::shared()->getWorldTime();
            // The cast cuts the fraction off: with 899.4 left, 899 is formatted.
            std::string title = HVRRecordHelpers::text("133033", {CC_SECTOA(static_cast<int>(info.siegeET - now))});
            std::string next = HVRRecordHelpers::text("133037") +
                               HVRRecordHelpers::text("133038", {CC_SECTOA(static_cast<int>(info.nextRoundTime - now))});
            std::string round = HVRRecordHelpers::text("133034");
            benchmark::DoNotOptimize(title.data());
            benchmark::DoNotOptimize(next.data());
            benchmark::DoNotOptimize(round.data());
            AutoreleasePool::getInstance()->clear();
        },
        "texts_only_ms");
    if (detail.siege->getKillCountByName().size() != static_cast<size_t>(kSiegeKillRows))
        state.SkipWithError("the kill rows were not all made");
    // Two children are counted for each row, so 40 children report 20 rows.
    state.counters["kill_rows"] = static_cast<double>(detail.siege->getKillRows()->getChildrenCount() / 2);
}
// Manual time is needed because paired::run sets only the figure's seconds, while the loop's own
// time would include the anchor.
BENCHMARK(BM_MonsterSiegeDetailTick)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_MonsterSiegeDetailTick",
              "the monster siege's detail view with 20 kill rows, one second's tick",
              "the same three texts made without the view",
              "texts_only_ms",
              "time_us < 20");

}  // namespace
