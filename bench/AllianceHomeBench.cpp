/*
 * Measures how an open page orders a full event map, and how it takes in one more event, against a
 * standard library sort. HomePage is the fixture of both benchmarks: its constructor starts the
 * client, fills the manager's map and opens the page, and its destructor undoes this in reverse.
 * The page reads the events from the shared manager, so the map has to be filled before the page
 * is asked for them. The anchor works on pairs copied out of that same map.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "BenchClient.h"
#include "Engine.h"
#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Goals.h"
#include "Paired.h"
#include "RunFolder.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/alliance/HVRAllianceInfoDlg.h"

using namespace engine;

namespace {

// Both numbers are sent as strings, the time in milliseconds; the push benchmark relies on finding
// that exact text again in the shown event.
Dictionary* homeEventParams(long long milliseconds, int kind) {
    Array* texts = Array::create();
    texts->addObject(String::create("u"));
    texts->addObject(String::create("Ann"));
    Dictionary* params = Dictionary::create();
    params->setObject(String::create(std::to_string(milliseconds)), "ct");
    params->setObject(String::create(std::to_string(kind)), "t");
    params->setObject(texts, "p");
    return params;
}

// The manager's map filled to its limit with events in a shuffled order, several to a second.
void fillHomeEvents() {
    HVRAllianceManager* manager = HVRAllianceManager::getInstance();
    std::vector<long long> stamps;
    // Stamps lie 250 ms apart, so 1600000000000 to 1600000000750 fall in one second and sorting by
    // whole seconds has ties to break.
    for (size_t i = 0; i < HVRAllianceManager::kMaxEvents; ++i) stamps.push_back(1600000000000LL + 250LL * i);
    // The fixed seed makes the insertion order the same in every run of one build, which keeps
    // results comparable.
    std::shuffle(stamps.begin(), stamps.end(), std::mt19937(7));
    for (long long stamp : stamps) manager->putEvent(homeEventParams(stamp, 3 + stamp % 2));
    AutoreleasePool::getInstance()->clear();
}

// The (time, key) pairs of the map, shuffled: the anchor sorts a copy of them.
std::vector<std::pair<int, std::string>> homeEventPairs() {
    std::vector<std::pair<int, std::string>> pairs;
    for (const auto& [key, event] : HVRAllianceManager::getInstance()->getEvents()) pairs.emplace_back(event->time, key);
    std::shuffle(pairs.begin(), pairs.end(), std::mt19937(11));
    return pairs;
}

// The vector is taken by value on purpose: the caller's pairs stay shuffled for the next
// iteration, and the copy is part of the anchor's time. Equal times fall back to the larger key
// first, so (5, "b") comes before (5, "a"), and both come before (4, "z").
void sortPairsNewestFirst(std::vector<std::pair<int, std::string>> pairs) {
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second > b.second;
    });
    benchmark::DoNotOptimize(pairs.data());
}

// The benchmark library may call a benchmark function several times while it settles the iteration
// count, so everything built here must be torn down completely enough to be built again.
struct HomePage {
    std::string writable;
    HVRAllianceInfoDlg* page = nullptr;

    HomePage() {
        writable = (std::filesystem::temp_directory_path() / "hvr-alliance-home-bench/").string();
        std::filesystem::create_directories(writable);
        startBenchClient(writable, [] { return HVRSceneContainer::create(); });
        HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
        player.setAllianceId("a1");
        player.allianceInfo.uid = "a1";
        HVRAllianceManager::purgeData();
        fillHomeEvents();
        page = HVRAllianceInfoDlg::create(&player.allianceInfo);
        if (!page) return;
        // The fixture keeps its own reference, so the page pointer stays valid after the dialog
        // controller lets go of the page. The destructor gives it back.
        page->retain();
        HVRDialogController::getInstance()->addDialogInView(page, true);
        Director::getInstance()->mainLoop(1.0f / 60);
    }
    // Dialogs are removed first and one frame is run while the director still works. The page, the
    // manager's data and the director follow in that order. The null test covers a page that could
    // not be made.
    ~HomePage() {
        HVRDialogController::getInstance()->removeAllDialog();
        Director::getInstance()->mainLoop(1.0f / 60);
        if (page) page->release();
        HVRAllianceManager::purgeData();
        Director::getInstance()->end();
        leaveBenchFolder(writable);
    }
};

// The page's one sort of 1,000 events (newest first, ties by key). Goal: within 3x of the anchor,
// std::stable_sort over the same (time, key) pairs.
void BM_AllianceHomeEventOrder(benchmark::State& state) {
    HomePage home;
    if (!home.page) {
        state.SkipWithError("the home page did not open");
        return;
    }
    const std::vector<std::pair<int, std::string>> pairs = homeEventPairs();
    paired::run(
        state,
        [&] {
            // Fetching the events is timed together with the sort, just as the anchor's time
            // includes copying its pairs.
            home.page->getEvents();
            home.page->sortData();
        },
        [&] { sortPairsNewestFirst(pairs); }, "stable_sort_ms");
    state.counters["events"] = static_cast<double>(home.page->getShownEvents().size());
}
BENCHMARK(BM_AllianceHomeEventOrder)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_AllianceHomeEventOrder",
              "the home page's event order, 1,000 events, one sort",
              "`std::stable_sort` over the same (time, key) pairs",
              "stable_sort_ms",
              "ratio <= 3");

// A "push.al.event" into the full map to the reloaded event table: stored (the oldest dropped),
// put in place, the event view shown and reloaded. Goal: under 5 ms; the anchor is the stable sort.
void BM_AllianceHomePushToReload(benchmark::State& state) {
    HomePage home;
    if (!home.page) {
        state.SkipWithError("the home page did not open");
        return;
    }
    home.page->getEvents();
    home.page->sortData();
    const std::vector<std::pair<int, std::string>> pairs = homeEventPairs();
    // This start is later than the filled stamps, and each push adds a second before it is used:
    // 1700000001000, then 1700000002000. Every pushed event is therefore the newest and has to
    // come first.
    long long stamp = 1700000000000LL;
    bool failed = false;
    paired::run(
        state,
        [&] {
            // The event must be in the map before the notification goes out, because the
            // notification itself carries no data.
            HVRAllianceManager::getInstance()->putEvent(homeEventParams(stamp += 1000, 3));
            HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kAddAllianceEvent);
            // A mismatch is only remembered here and reported after the run, so one wrong
            // iteration is enough to fail the benchmark.
            if (home.page->getShownEvents().front()->timeText != std::to_string(stamp)) failed = true;
            AutoreleasePool::getInstance()->clear();
        },
        [&] { sortPairsNewestFirst(pairs); }, "stable_sort_ms");
    if (failed) state.SkipWithError("the pushed event was not first");
}
BENCHMARK(BM_AllianceHomePushToReload)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_AllianceHomePushToReload",
              "one \"push.al.event\" to the home page's reloaded event table",
              "`std::stable_sort` over the 1,000 pairs",
              "stable_sort_ms",
              "time_ms < 5");

}  // namespace
