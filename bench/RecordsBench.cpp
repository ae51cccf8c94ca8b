/*
 * Times how fast server dictionaries become records, first for a single player and then for a
 * whole list of alliance members. Each benchmark builds its input once, retains it and proves on
 * one untimed record that the values arrive; only then does the timed loop start. The input is
 * reused by every pass and released after the loop, when the autorelease pool is cleared too.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "Engine.h"
#include "Goals.h"
#include "model/HVRAllianceMemberInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRPlayerInfo.h"

using namespace engine;

namespace {

// Stores numbers and flags as text as well, so whatever conversion the records do from text falls
// inside the measured time.
void putText(Dictionary* dict, const std::string& key, const std::string& value) {
    dict->setObject(String::create(value), key);
}

// A full player dictionary as the profile and power replies send it.
Dictionary* makePlayerDict() {
    Dictionary* d = Dictionary::create();
    const char* numbers[] = {"serverId", "sciencePower", "battleLose", "armyDead", "armyPower", "fortPower",
                             "equipPower", "heroEquipPower", "armyCure", "zombieBattleWin", "moveCityTotal",
                             "battleWin", "playerPower", "armyKill", "buildingPower", "defenseWin", "heroPower",
                             "attackLose", "detectNum", "cityDes", "attackWin", "questpower", "alivedays", "score",
                             "power", "isApplied", "rank", "pointId", "exp", "maxExp", "level", "mainCityLv",
                             "picVer", "shili", "buildingColor", "honor", "ndr"};
    int n = 1;
    // The 37 keys get distinct multiples of 1013, from "1013" for serverId up to "37481" for ndr.
    // With the seven texts below that makes the 44 keys named in the benchmark's row.
    for (const char* key : numbers) putText(d, key, std::to_string(n++ * 1013));
    putText(d, "serverName", "Kingdom 12");
    // The name and the uid are compared literally before the timing in BM_PlayerRecordUpdate, so a
    // change here needs the same change there.
    putText(d, "name", "Anna");
    putText(d, "uid", "1234567890123");
    putText(d, "pic", "g012");
    putText(d, "countryFlag", "DE");
    putText(d, "regCountry", "DE");
    putText(d, "invited", "0");
    return d;
}

// Alliance members as the member list sends them.
Array* makeMembers(int count) {
    Array* members = Array::create();
    for (int i = 0; i < count; ++i) {
        Dictionary* m = Dictionary::create();
        // Row 0 becomes "100000000", the uid that the check in BM_AllianceMembers expects. The
        // index is not padded, so row 10 has one digit more, but no two rows share a uid.
        putText(m, "uid", "10000000" + std::to_string(i));
        // The remainders spread the values over the rows: member 7 gets rank 3, shili 2, picture
        // "g017" and is online.
        putText(m, "rank", std::to_string(i % 5 + 1));
        putText(m, "name", "Member " + std::to_string(i));
        putText(m, "pic", "g0" + std::to_string(10 + i % 40));
        putText(m, "shili", std::to_string(i % 3 + 1));
        putText(m, "power", std::to_string(1000000 + i * 977));
        putText(m, "kills", std::to_string(i * 31));
        putText(m, "online", i % 2 ? "1" : "0");
        putText(m, "pointId", std::to_string(40000 + i));
        putText(m, "mainCityLv", std::to_string(i % 25));
        putText(m, "picVer", "0");
        putText(m, "offLineTime", "1700000000000");
        putText(m, "lang", "en");
        putText(m, "abbr", "WLF");
        putText(m, "isOverXmlPoint", "1");
        putText(m, "isOverContributionPoint", "0");
        members->addObject(m);
    }
    return members;
}

}  // namespace

// One player record filled from a server dictionary of 44 keys.
static void BM_PlayerRecordUpdate(benchmark::State& state) {
    Dictionary* dict = makePlayerDict();
    dict->retain();
    // Any first-use set-up behind this call happens here, ahead of the timed loop.
    HVRGlobalData::shared();
    {
        // Once before the timing: the record takes the dictionary's values.
        HVRPlayerInfo player;
        player.updateInfo(dict);
        if (player.name != "Anna" || player.uid != "1234567890123") {
            // SkipWithError marks the run as failed but does not leave the function, so the
            // release and the return have to follow it.
            state.SkipWithError("the record did not take the dictionary's values");
            dict->release();
            return;
        }
    }
    for (auto _ : state) {
        // A fresh record in each pass puts its construction and destruction into the time, and no
        // update meets values left by the one before.
        HVRPlayerInfo player;
        player.updateInfo(dict);
        benchmark::DoNotOptimize(player.powerAfterUpdate);
    }
    dict->release();
    AutoreleasePool::getInstance()->clear();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlayerRecordUpdate);
HVR_BENCH_ROW("BM_PlayerRecordUpdate", "a player record from a 44-key dictionary");

// A member list of 200 rows built from dictionaries.
static void BM_AllianceMembers(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Array* members = makeMembers(count);
    members->retain();
    {
        // Once before the timing: the row takes the dictionary's values.
        auto* row = new HVRAllianceMemberInfo();
        row->parse(static_cast<Dictionary*>(members->objectAtIndex(0)));
        const bool taken = row->getUid() == "100000000" && row->getName() == "Member 0";
        row->release();
        if (!taken) {
            state.SkipWithError("the member row did not take the dictionary's values");
            members->release();
            return;
        }
    }
    for (auto _ : state) {
        auto* rows = new Array();
        for (Ref* item : *members) {
            auto* row = new HVRAllianceMemberInfo();
            row->parse(static_cast<Dictionary*>(item));
            rows->addObject(row);
            // Gives up the reference that came from new and leaves the row to the array. Releasing
            // the array below then lets the rows go in the same pass, so their end is timed with
            // their making.
            row->release();
        }
        benchmark::DoNotOptimize(rows->count());
        rows->release();
    }
    members->release();
    AutoreleasePool::getInstance()->clear();
    // One pass parses count rows, so the reported rate is in members, not in lists: 10 passes over
    // 200 rows count as 2000 items.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AllianceMembers)->Arg(200);
HVR_BENCH_ROW("BM_AllianceMembers/200", "200 alliance members of 16 keys");
