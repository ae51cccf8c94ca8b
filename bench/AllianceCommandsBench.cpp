/*
 * Times an "al.applylist" reply applied by its command to the alliance manager's applicant map.
 * The reply is built once and reused in every round, and the anchor builds HVRPlayerInfo records
 * from the same dictionaries into a local map keyed by uid. A size check after the run confirms
 * that the command stored every applicant, and the manager is then purged.
 */
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "Engine.h"
#include "Goals.h"
#include "Paired.h"
#include "Smoke.h"
#include "command/AllianceMembershipCommands.h"
#include "controller/HVRAllianceManager.h"
#include "model/HVRGlobalData.h"
#include "model/HVRPlayerInfo.h"

using namespace engine;

namespace {

void putText(Dictionary* dict, const std::string& key, const std::string& value) {
    dict->setObject(String::create(value), key);
}

// An "al.applylist" reply of `count` applicants as the server sends them.
Dictionary* makeApplicantsReply(int count) {
    Array* list = Array::create();
    for (int i = 0; i < count; ++i) {
        Dictionary* applicant = Dictionary::create();
        // The index is appended to a fixed prefix, so the uids are distinct though not equally
        // long: 7 gives 200000007 and 42 gives 2000000042. Both maps need distinct uids to reach
        // count entries.
        putText(applicant, "uid", "20000000" + std::to_string(i));
        putText(applicant, "name", "Applicant " + std::to_string(i));
        // Pictures run from g010 to g049 and repeat after 40 applicants.
        putText(applicant, "pic", "g0" + std::to_string(10 + i % 40));
        putText(applicant, "level", std::to_string(i % 30 + 1));
        putText(applicant, "power", std::to_string(500000 + i * 733));
        putText(applicant, "mainCityLv", std::to_string(i % 25 + 1));
        putText(applicant, "serverId", "12");
        putText(applicant, "picVer", "0");
        putText(applicant, "regCountry", "DE");
        list->addObject(applicant);
    }
    Dictionary* params = Dictionary::create();
    params->setObject(list, "list");
    Dictionary* reply = Dictionary::create();
    putText(reply, "cmd", "al.applylist");
    reply->setObject(params, "params");
    return reply;
}

// The applicants' reply applied by its command, against the same player records built into a
// std::map by hand (the anchor).
void BM_AllianceApplylistReply(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Dictionary* reply = makeApplicantsReply(count);
    // Keeps the reply, and the list inside it, alive while the figure drains the autorelease pool
    // in each round.
    reply->retain();
    // Applicants' uids are all digits, so the player can never be one of them.
    HVRGlobalData::shared()->playerInfo.uid = "u77";
    Array* list = static_cast<Array*>(static_cast<Dictionary*>(reply->objectForKey("params"))->objectForKey("list"));
    std::map<std::string, HVRSafeObject<HVRPlayerInfo>> anchorTable;
    auto figure = [&] {
        auto* command = new AllianceApplylistCommand(1);
        // Nothing here empties the manager's map between rounds, so the size check also requires
        // that applying the same reply again adds no entries.
        benchmark::DoNotOptimize(command->handleRecieve(reply));
        command->release();
        AutoreleasePool::getInstance()->clear();
    };
    auto anchor = [&] {
        anchorTable.clear();
        for (Ref* element : *list) {
            auto* entry = static_cast<Dictionary*>(element);
            auto* record = new HVRPlayerInfo();
            // Must run before the next line, which takes the uid it fills in as the key.
            record->updateInfo(entry);
            anchorTable[record->uid] = record;
            // Gives up the reference from new, leaving the map's entry as the owner. Without it
            // each round would leak one record per applicant.
            record->release();
        }
        benchmark::DoNotOptimize(anchorTable.size());
    };
    paired::run(state, figure, anchor, "map_ms");
    if (HVRAllianceManager::getInstance()->applyUserMap.size() != static_cast<size_t>(count))
        state.SkipWithError("the applicants were not applied");
    // Clears the applicants out of the shared manager, so they do not carry over into later
    // benchmarks.
    HVRAllianceManager::purgeData();
    reply->release();
    AutoreleasePool::getInstance()->clear();
}
BENCHMARK(BM_AllianceApplylistReply)->Arg(500)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_AllianceApplylistReply/500",
              "an \"al.applylist\" reply of 500 applicants into the manager's list",
              "the same 500 records built into a `std::map`",
              "map_ms",
              "ratio <= 2");

}  // namespace
