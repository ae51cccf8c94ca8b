/*
 * Times a dialog from its creation to its removal, next to a bare parse of the same records. The
 * client, the reply and the pushed dictionaries are set up once, and paired::run is handed two
 * lambdas over that shared data. The first opens the dialog, gives it the reply and posts the
 * pushes through the notification center. What it saw stays in captured variables, which become
 * the check and the counters after the run.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "BenchClient.h"
#include "Engine.h"
#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRSingleton.h"
#include "Goals.h"
#include "Paired.h"
#include "RunFolder.h"
#include "command/NetResult.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/alliance/HVRAllianceHelpDlg.h"

using namespace engine;

namespace {

Dictionary* helpRequest(int i) {
    auto* entry = Dictionary::create();
    entry->setObject(String::create("h-" + std::to_string(i)), "helpId");
    entry->setObject(String::create("Member " + std::to_string(i)), "name");
    // Every third request comes from u1, the uid the benchmark gives the player, so own and other
    // members' requests are mixed. The rest use i + 2, which starts at u3 for i = 1 and so never
    // collides with u1.
    entry->setObject(String::create(i % 3 == 0 ? "u1" : "u" + std::to_string(i + 2)), "senderId");
    entry->setObject(Integer::create(i % 3 == 0 ? 0 : 1), "stats");
    entry->setObject(Integer::create(1), "nowcount");
    entry->setObject(Integer::create(5), "maxcount");
    entry->setObject(Integer::create(6), "qType");
    return entry;
}

}  // namespace

// The help list: a reply of 100 requests, then 50 new requests pushed one by one, each reloading
// the table. Goal: under 10 ms, rows made at most the rows in view plus one. Anchor, in the same
// iterations: the same 150 records parsed into a std::vector.
static void BM_AllianceHelpList(benchmark::State& state) {
    HVRSingletonRegistry::purgeAll();
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-help-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    player.uid = "u1";
    player.setAllianceId("a1");
    HVRSafeObject<Array> list(Array::create());
    std::vector<HVRSafeObject<Dictionary>> pushes;
    for (int i = 0; i < 100; ++i) list->addObject(helpRequest(i));
    // Each push is held by a safe object because the autorelease pool is cleared in every
    // iteration, while the same dictionaries are posted again in the next.
    for (int i = 100; i < 150; ++i) pushes.emplace_back(helpRequest(i));
    HVRSafeObject<NetResult> reply(NetResult::createWithSuccess(list.get()));
    std::set<Node*> rowsMade;
    size_t rowsInView = 0;
    std::vector<HVRAllianceHelpInfo> anchor;
    size_t helpsShown = 0;
    paired::run(
        state,
        [&] {
            // Pointers left from the iteration before belong to a dialog already removed, and a
            // new row could reuse such an address. Clearing first makes the count that of the last
            // iteration alone.
            rowsMade.clear();
            HVRAllianceHelpDlg* dialog = HVRAllianceHelpDlg::create();
            if (!dialog) return;
            HVRDialogController::getInstance()->addDialogInView(dialog, true);
            dialog->updateData(reply.get());
            for (const auto& push : pushes) {
                HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kAllianceNewHelp, push.get());
                // The set counts distinct nodes: a row met again after a later reload adds
                // nothing, so the size grows only when a reload brings in a node not seen before.
                for (Node* row : dialog->getTable()->getContainer()->getChildren()) rowsMade.insert(row);
            }
            // The cast drops the fraction and the added one covers the row cut by the edge. A list
            // 3.5 rows high gives 4, and the counter after the run reports 5.
            rowsInView = static_cast<size_t>(dialog->getListNode()->getContentSize().height / HVRAllianceHelpDlg::kRowHeight) + 1;
            helpsShown = dialog->getHelps().size();
            HVRDialogController::getInstance()->removeAllDialog();
            AutoreleasePool::getInstance()->clear();
        },
        [&] {
            anchor.clear();
            for (Ref* entry : *list) {
                HVRAllianceHelpInfo info;
                info.parse(static_cast<Dictionary*>(entry));
                anchor.push_back(std::move(info));
            }
            for (const auto& push : pushes) {
                HVRAllianceHelpInfo info;
                // Only the pushed records are parsed with the player's uid; those of the reply
                // take the one-argument form.
                info.parse(push.get(), &player.uid);
                anchor.push_back(std::move(info));
            }
            benchmark::DoNotOptimize(anchor.data());
        },
        "vector_parse_ms");
    // Every request of the reply and the pushes is listed.
    if (helpsShown != 150) state.SkipWithError("the list does not hold the 150 requests");
    state.counters["helps"] = static_cast<double>(helpsShown);
    state.counters["rows_made_last"] = static_cast<double>(rowsMade.size());
    state.counters["rows_in_view_plus_one"] = static_cast<double>(rowsInView + 1);
    HVRSingletonRegistry::purgeAll();
    Director::getInstance()->end();
    leaveBenchFolder(writable);
}
BENCHMARK(BM_AllianceHelpList)->UseManualTime()->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_AllianceHelpList",
              "the alliance help list: a reply of 100 requests, then 50 pushed, each reloading the table",
              "the same 150 records parsed into a `std::vector`",
              "vector_parse_ms",
              "time_ms < 10; rows_made_last <= rows_in_view_plus_one");
