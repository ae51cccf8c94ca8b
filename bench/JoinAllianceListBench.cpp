/*
 * Times the alliance search dialog applying one reply page, beside reading the same dictionaries
 * into bare records. The reply is built once and kept by safe references, so both timed bodies
 * work on the same objects in every round. The client, the open dialog and a first frame come
 * before the timing. Afterwards the dialogs, the singletons and the director are taken down, and
 * the run folder is left last.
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
#include "model/HVRAllianceInfo.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/alliance/HVRJoinAllianceDlg.h"

using namespace engine;

namespace {

// A reply page of ten alliances, each with another flag kind.
Dictionary* joinListPage() {
    // The loop below indexes this list by the entry number, so it needs at least as many names as
    // the page has entries.
    static const char* const kinds[] = {"Blood", "Snow", "Warhammer", "Tree", "Cure",
                                        "Death", "Fire", "Ocean", "Sun", "Knight"};
    auto* list = Array::create();
    for (int i = 0; i < 10; ++i) {
        auto* entry = Dictionary::create();
        entry->setObject(String::create("al-" + std::to_string(i)), "uid");
        entry->setObject(String::create("Band " + std::to_string(i)), "alliancename");
        entry->setObject(String::create("B" + std::to_string(i)), "abbr");
        entry->setObject(String::create(kinds[i]), "icon");
        entry->setObject(String::create("12"), "curMember");
        entry->setObject(String::create("50"), "maxMember");
        entry->setObject(String::create("1234567"), "fightpower");
        list->addObject(entry);
    }
    auto* params = Dictionary::create();
    params->setObject(list, "list");
    // The total is larger than the ten entries sent, so the reply describes a list that goes on
    // past this page.
    params->setObject(String::create("25"), "total");
    return params;
}

}  // namespace

// The search list's page of ten alliances with their flags: the reply read, the table reloaded and
// the rows in view made with their flag nodes. Goal: under 10 ms. Anchor, in the same
// iterations: the same ten dictionaries read into alliance records only.
static void BM_JoinAllianceListPage(benchmark::State& state) {
    HVRSingletonRegistry::purgeAll();
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-joinlist-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    HVRGlobalData::shared()->playerInfo.shili = 1;
    HVRJoinAllianceDlg* dialog = HVRJoinAllianceDlg::create(11);
    if (!dialog || HVRDialogController::getInstance()->addDialogInView(dialog, true) < 0) {
        state.SkipWithError("the search list did not open");
        return;
    }
    Director::getInstance()->mainLoop(1.0f / 60);
    HVRSafeObject<Dictionary> page(joinListPage());
    HVRSafeObject<NetResult> reply(NetResult::createWithSuccess(page.get()));
    // Allocated once outside the timing, so the anchor pays for reading alone. It is indexed by
    // the reply's entry number and must not be shorter than the page.
    std::vector<HVRAllianceInfo> plain(10);
    paired::run(
        state,
        [&] {
            dialog->updateAlliances(reply.get());
            // No frame runs between rounds, so the objects autoreleased by the update would pile
            // up. The page and the reply outlive this because the safe references hold them.
            AutoreleasePool::getInstance()->clear();
        },
        [&] {
            Array* list = dynamic_cast<Array*>(page->objectForKey("list"));
            for (size_t i = 0; i < list->count(); ++i)
                plain[i].updateAllianceInfo(dynamic_cast<Dictionary*>(list->objectAtIndex(i)));
            benchmark::DoNotOptimize(plain.data());
        },
        "records_only_ms");
    state.counters["rows"] = static_cast<double>(dialog->numberOfCellsInTableView(dialog->getTable()));
    HVRDialogController::getInstance()->removeAllDialog();
    HVRSingletonRegistry::purgeAll();
    Director::getInstance()->end();
    leaveBenchFolder(writable);
}
// With manual time the library reports the durations handed to it for each iteration instead of
// its own clock around the loop.
BENCHMARK(BM_JoinAllianceListPage)->UseManualTime()->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_JoinAllianceListPage",
              "the alliance search list's page of ten alliances with their flags",
              "the same ten dictionaries read into alliance records only",
              "records_only_ms",
              "time_ms < 10");
