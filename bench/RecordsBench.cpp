#include <benchmark/benchmark.h>

#include <string>

#include "Engine.h"
#include "model/HVRAllianceMemberInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRPlayerInfo.h"

using namespace engine;

namespace {

void put(Dictionary* dict, const std::string& key, const std::string& value) {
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
    for (const char* key : numbers) put(d, key, std::to_string(n++ * 1013));
    put(d, "serverName", "Kingdom 12");
    put(d, "name", "Anna");
    put(d, "uid", "1234567890123");
    put(d, "pic", "g012");
    put(d, "countryFlag", "DE");
    put(d, "regCountry", "DE");
    put(d, "invited", "0");
    return d;
}

// Alliance members as the member list sends them.
Array* makeMembers(int count) {
    Array* members = Array::create();
    for (int i = 0; i < count; ++i) {
        Dictionary* m = Dictionary::create();
        put(m, "uid", "10000000" + std::to_string(i));
        put(m, "rank", std::to_string(i % 5 + 1));
        put(m, "name", "Member " + std::to_string(i));
        put(m, "pic", "g0" + std::to_string(10 + i % 40));
        put(m, "shili", std::to_string(i % 3 + 1));
        put(m, "power", std::to_string(1000000 + i * 977));
        put(m, "kills", std::to_string(i * 31));
        put(m, "online", i % 2 ? "1" : "0");
        put(m, "pointId", std::to_string(40000 + i));
        put(m, "mainCityLv", std::to_string(i % 25));
        put(m, "picVer", "0");
        put(m, "offLineTime", "1700000000000");
        put(m, "lang", "en");
        put(m, "abbr", "WLF");
        put(m, "isOverXmlPoint", "1");
        put(m, "isOverContributionPoint", "0");
        members->addObject(m);
    }
    return members;
}

}  // namespace

// One player record filled from a server dictionary of 44 keys.
static void BM_PlayerRecordUpdate(benchmark::State& state) {
    Dictionary* dict = makePlayerDict();
    dict->retain();
    HVRGlobalData::shared();
    for (auto _ : state) {
        HVRPlayerInfo player;
        player.updateInfo(dict);
        benchmark::DoNotOptimize(player.powerAfterUpdate);
    }
    dict->release();
    AutoreleasePool::getInstance()->clear();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlayerRecordUpdate);

// A member list of 200 rows built from dictionaries.
static void BM_AllianceMembers(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Array* members = makeMembers(count);
    members->retain();
    for (auto _ : state) {
        auto* rows = new Array();
        for (Ref* item : *members) {
            auto* row = new HVRAllianceMemberInfo();
            row->parse(static_cast<Dictionary*>(item));
            rows->addObject(row);
            row->release();
        }
        benchmark::DoNotOptimize(rows->count());
        rows->release();
    }
    members->release();
    AutoreleasePool::getInstance()->clear();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AllianceMembers)->Arg(200);
