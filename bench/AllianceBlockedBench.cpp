/*
 * Times the switch between the two tabs of the blocked commenters' dialog. A made-up block list is
 * wrapped in a successful NetResult and handed straight to the open dialog, so no server takes
 * part. The figure then clicks the tabs in turn, while the anchor filters the dialog's own records
 * by type into a vector. The dialog has to stay open until the run and the counter are done,
 * because the anchor reads its records by reference.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchClient.h"
#include "Engine.h"
#include "Ext/HVRSingleton.h"
#include "Goals.h"
#include "Paired.h"
#include "RunFolder.h"
#include "command/NetResult.h"
#include "controller/HVRDialogController.h"
#include "model/AllianceShieldInfo.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/alliance/HVRAllianceUnlockDlg.h"

using namespace engine;

namespace {

// A block list of `count` entries, players and alliances in turn.
Dictionary* blockedList(int count) {
    static const char* const kinds[] = {"Blood", "Snow", "Warhammer", "Tree", "Cure"};
    auto* list = Array::create();
    for (int i = 0; i < count; ++i) {
        auto* entry = Dictionary::create();
        // Even entries are players and odd ones alliances, so an even count splits in half: 500
        // gives 250 for each tab.
        const bool player = i % 2 == 0;
        entry->setObject(String::create("b-" + std::to_string(i)), "uuid");
        entry->setObject(String::create(player ? "1" : "2"), "type");
        entry->setObject(String::create((player ? "Player " : "Band ") + std::to_string(i)), "name");
        entry->setObject(String::create(player ? "" : "B" + std::to_string(i % 100)), "abbr");
        // Only odd i reach the kinds, yet all five occur: 1, 3, 5, 7 and 9 pick Snow, Tree, Blood,
        // Warhammer and Cure.
        entry->setObject(String::create(player ? "g044" : kinds[i % 5]), "icon");
        list->addObject(entry);
    }
    auto* params = Dictionary::create();
    params->setObject(list, "list");
    return params;
}

}  // namespace

// The blocked commenters' tab switch over 500 entries (250 a tab): the full list filtered for the
// other tab, the table reloaded and its rows in view refilled. Goal: within 3x of the anchor, in
// the same iterations: the same records filtered into a std::vector.
static void BM_BlockedTabSwitch(benchmark::State& state) {
    // Benchmarks share one process, so singletons left by an earlier one are dropped before this
    // client starts.
    HVRSingletonRegistry::purgeAll();
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-blocked-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    HVRGlobalData::shared()->playerInfo.shili = 1;
    HVRAllianceUnlockDlg* dialog = HVRAllianceUnlockDlg::create();
    // The null test comes first, so a dialog that was not made is never added; a negative result
    // means that adding it failed.
    if (!dialog || HVRDialogController::getInstance()->addDialogInView(dialog, true) < 0) {
        state.SkipWithError("the blocked list did not open");
        return;
    }
    Director::getInstance()->mainLoop(1.0f / 60);
    const int count = static_cast<int>(state.range(0));
    HVRSafeObject<NetResult> reply(NetResult::createWithSuccess(blockedList(count)));
    dialog->getServerData(reply.get());
    // A reference, not a copy: it must not be used once the dialogs are removed below.
    const auto& records = dialog->getAllRecords();
    std::vector<AllianceShieldInfo*> filtered;
    bool second = false;
    int type = AllianceShieldInfo::kPlayer;
    paired::run(
        state,
        [&] {
            // Flipped before use, so the first round goes to the second tab and every later one to
            // the tab not clicked last. Clicking one tab repeatedly would not measure a switch.
            second = !second;
            if (second) dialog->onTab2Click();
            else dialog->onTab1Click();
            AutoreleasePool::getInstance()->clear();
        },
        [&] {
            // Also flipped first, so the first pass collects the alliances. The vector holds plain
            // pointers and keeps its capacity when cleared.
            type = type == AllianceShieldInfo::kPlayer ? AllianceShieldInfo::kAlliance : AllianceShieldInfo::kPlayer;
            filtered.clear();
            for (const auto& record : records)
                if (record->type == type) filtered.push_back(record.get());
            benchmark::DoNotOptimize(filtered.data());
        },
        "vector_filter_ms");
    // Read before the teardown, while the dialog still exists.
    state.counters["shown"] = static_cast<double>(dialog->getShownRecords().size());
    HVRDialogController::getInstance()->removeAllDialog();
    HVRSingletonRegistry::purgeAll();
    Director::getInstance()->end();
    leaveBenchFolder(writable);
}
BENCHMARK(BM_BlockedTabSwitch)->Arg(500)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_BlockedTabSwitch/500",
              "the blocked commenters' tab switch over 500 entries",
              "the same records filtered into a `std::vector`",
              "vector_filter_ms",
              "ratio <= 3");
