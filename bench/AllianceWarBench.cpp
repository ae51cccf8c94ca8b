/*
 * Builds a synthetic rally reply out of engine dictionaries and times how long the war dialog
 * takes to show it, with parsing alone as the anchor. The reply is made once; WarList starts the
 * client, opens the dialog and holds both for the whole run, while the benchmark feeds that same
 * reply to updateInfo again and again. Both timed sides end by emptying the autorelease pool, so
 * dropping temporary objects is paid for on each. Player data, dialogs and director are reached
 * through shared instances, so setup has to finish before the loop and teardown has to follow it.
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
#include "command/NetResult.h"
#include "controller/HVRDialogController.h"
#include "model/HVRAllianceTeamInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/alliance/HVRAllianceWarDlg.h"

using namespace engine;

namespace {

constexpr int kWarRecords = 50;

// Takes the arrival in milliseconds and stores it as text, like every other value here; the start
// is 60 seconds earlier.
Dictionary* warArmy(const std::string& uid, int64_t arrival) {
    Dictionary* army = Dictionary::create();
    auto put = [army](const char* key, const std::string& value) { army->setObject(String::create(value), key); };
    put("uid", uid);
    put("name", "Army " + uid);
    put("pic", "g010");
    put("picVer", "0");
    put("arrivalTime", std::to_string(arrival));
    put("startTime", std::to_string(arrival - 60000));
    return army;
}

// An "alliance.team.ls" reply of that many rallies, 5 members and 3 reinforcements each, every
// fourth against the alliance and every fifth a monster siege, all running for another 10 minutes.
Dictionary* warListReply(int records) {
    // In seconds, so each time put into the reply is multiplied by 1000.
    const int64_t now = HVRGlobalData::shared()->getTimeStamp();
    Array* list = Array::create();
    for (int i = 0; i < records; ++i) {
        Dictionary* entry = Dictionary::create();
        auto put = [entry](const char* key, const std::string& value) { entry->setObject(String::create(value), key); };
        put("teamId", "team-" + std::to_string(i));
        put("attackUid", "lead-" + std::to_string(i));
        put("attackName", "Leader " + std::to_string(i));
        put("attackAAbbr", "ATK");
        put("targetName", "Target " + std::to_string(i));
        put("targetAAbbr", "DEF");
        put("targetPic", "g020");
        // The remainder is zero for 0, 4 and so on up to 48, so 13 of 50 records carry "0" and 37
        // carry "1".
        put("mySide", i % 4 ? "1" : "0");
        put("currSoldiers", "4000");
        put("maxSoldiers", "10000");
        put("targetId", std::to_string(720000 + i));
        put("attackId", std::to_string(721000 + i));
        put("waitTime", std::to_string((now + 120) * 1000));
        put("marchTime", std::to_string((now + 600) * 1000));
        put("createTime", std::to_string((now - 60) * 1000));
        put("uuid", "march-" + std::to_string(i));
        put("mType", "4");
        if (i % 5 == 0) put("monsterCount", "3");
        Array* members = Array::create();
        // Member 0 reuses the attackUid, so the leader is in the member list too. The others are
        // numbered i * 10 + m: record 3 gets m31 to m34, and no two records share a uid. Arrivals
        // go from 30 seconds ago to 90 seconds ahead in steps of 30, mixing past and future times.
        for (int m = 0; m < 5; ++m)
            members->addObject(warArmy(m == 0 ? "lead-" + std::to_string(i) : "m" + std::to_string(i * 10 + m),
                                       (now - 30 + m * 30) * 1000));
        entry->setObject(members, "member");
        Array* reinforcements = Array::create();
        for (int r = 0; r < 3; ++r) reinforcements->addObject(warArmy("r" + std::to_string(i * 10 + r), now * 1000));
        entry->setObject(reinforcements, "reinforce");
        list->addObject(entry);
    }
    Dictionary* params = Dictionary::create();
    params->setObject(list, "list");
    return params;
}

// The vector keeps its own hold on each record, so clearing the pool does not end them; they go
// when the vector is destroyed on return, still inside the timed call.
void parseRecords(Array* list) {
    std::vector<HVRSafeObject<HVRAllianceTeamInfo>> records;
    records.reserve(list->count());
    for (Ref* element : *list) {
        HVRAllianceTeamInfo* record = HVRAllianceTeamInfo::create();
        record->parseInfo(dynamic_cast<Dictionary*>(element));
        records.emplace_back(record);
    }
    benchmark::DoNotOptimize(records.data());
    AutoreleasePool::getInstance()->clear();
}

struct WarList {
    std::string writable;
    HVRSafeObject<HVRAllianceWarDlg> list;
    HVRSafeObject<Dictionary> reply;

    WarList() {
        writable = (std::filesystem::temp_directory_path() / "hvr-alliance-war-bench/").string();
        std::filesystem::create_directories(writable);
        startBenchClient(writable, [] { return HVRSceneContainer::create(); });
        HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
        // The same uid as member 1 of record 0 (0 * 10 + 1), so the player takes part in one of
        // the rallies.
        player.uid = "m1";
        player.setAllianceId("a1");
        player.allianceInfo.uid = "a1";
        HVRGlobalData::shared()->allianceWar = {10, 6};
        // Held by a member because the pool is cleared after every pass while the reply is used
        // again in the next.
        reply = warListReply(kWarRecords);
        list = HVRAllianceWarDlg::create(0);
        // Leaves list null for the caller to test; the destructor still runs, as the constructor
        // has returned normally.
        if (!list) return;
        HVRDialogController::getInstance()->addDialogInView(list.get(), true);
        Director::getInstance()->mainLoop(1.0f / 60);
    }
    // Closes the dialogs and runs one frame while the director still works, then drops the last
    // hold here before the director ends. The folder is left last.
    ~WarList() {
        HVRDialogController::getInstance()->removeAllDialog();
        Director::getInstance()->mainLoop(1.0f / 60);
        list = nullptr;
        Director::getInstance()->end();
        leaveBenchFolder(writable);
    }
};

// An "alliance.team.ls" reply of 50 rallies (5 members, 3 reinforcements each) shown: the records
// parsed, the list split by tab and the table reloaded with its visible rows. Goal: under 2 ms;
// the anchor parses the same 50 records alone (the counter's ratio).
void BM_AllianceWarListReply(benchmark::State& state) {
    WarList war;
    if (!war.list) {
        state.SkipWithError("the war list did not open");
        return;
    }
    // Borrowed from the reply, so it is valid only as long as war holds that.
    Array* entries = HVRDictReader::getArray(war.reply.get(), "list");
    paired::run(
        state,
        [&] {
            war.list->updateInfo(NetResult::createWithSuccess(war.reply.get()));
            AutoreleasePool::getInstance()->clear();
        },
        [&] { parseRecords(entries); }, "parse_info_ms");
    if (war.list->getAllList()->count() != static_cast<size_t>(kWarRecords)) state.SkipWithError("the records were not all kept");
    state.counters["shown"] = static_cast<double>(war.list->getShowList()->count());
}
BENCHMARK(BM_AllianceWarListReply)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_AllianceWarListReply",
              "an \"alliance.team.ls\" reply of 50 rallies shown",
              "`parseInfo` alone on the same 50 records",
              "parse_info_ms",
              "time_ms < 2");

}  // namespace
