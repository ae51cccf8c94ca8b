/*
 * Times two routes by which account data reaches the shared game data: a JSON server list stored
 * into the server map, and a "user.lv" reply applied to the soldier, fort and missile tables. Each
 * benchmark builds its input once, then hands paired::run two lambdas, the real route first and a
 * bare anchor second. The tables live in the HVRGlobalData singleton, so they are emptied both at
 * the start of a round and after the last one. A count check after the run turns a route that
 * stored too little into an error instead of a fast result.
 */
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine.h"
#include "Goals.h"
#include "Paired.h"
#include "Smoke.h"
#include "command/AccountCommands.h"
#include "model/HVRArmyInfo.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/setting/HVRLoginServiceDlg.h"

using namespace engine;

namespace {

// A server-list page of `count` kingdoms as the account web server sends them.
std::string serverListBody(int count) {
    // Every value is sent as text, numbers included. The ids run from 1 to count without a repeat,
    // so no kingdom can take another's place by id. The last two address parts also stay distinct:
    // i = 249 gives 0 and 250, i = 250 gives 1 and 1.
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < count; ++i)
        list.push_back({{"id", std::to_string(i + 1)},
                        {"name", "Kingdom " + std::to_string(i + 1)},
                        {"ip", "10.0." + std::to_string(i / 250) + "." + std::to_string(i % 250 + 1)},
                        {"port", "9933"},
                        {"zone", "HVR" + std::to_string(i + 1)},
                        {"new", i % 7 ? "0" : "1"},
                        {"recommend", i % 11 ? "0" : "1"},
                        {"gameUserName", "Lord " + std::to_string(i)},
                        {"gameUserLevel", std::to_string(i % 30 + 1)},
                        {"gameUid", "u" + std::to_string(100000 + i)}});
    return nlohmann::json{{"serverList", list}, {"country", "3"}}.dump();
}

// The list's body parsed and stored into the game data's server map, beside a raw parse of the
// same bytes (the anchor).
void BM_ServerListIntoMap(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    // Built before the run, so neither side pays for making the text.
    const std::string body = serverListBody(count);
    HVRGlobalData* data = HVRGlobalData::shared();
    paired::run(
        state,
        [&] {
            // Each round must fill an empty map; otherwise later rounds would meet the ids of the
            // round before. Clearing at the start, not the end, also leaves the last round's
            // servers in place for the size check.
            data->servers.clear();
            // The null callback and the false make a malformed body yield a discarded value
            // instead of throwing. The anchor parses with the same arguments, so the ratio shows
            // the cost of storing.
            benchmark::DoNotOptimize(HVRLoginServiceDlg::storeServerList(nlohmann::json::parse(body, nullptr, false)));
        },
        [&] { benchmark::DoNotOptimize(nlohmann::json::parse(body, nullptr, false).size()); }, "parse_ms");
    if (data->servers.size() != static_cast<size_t>(count)) state.SkipWithError("the servers were not stored");
    data->servers.clear();
}
// The argument becomes part of the benchmark's name, so a new full size here needs the name and
// the texts of the row below changed too.
BENCHMARK(BM_ServerListIntoMap)->Arg(smoke::sized(1000, 10))->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_ServerListIntoMap/1000",
              "a server-list body of 1,000 kingdoms parsed into the game data's server map",
              "a raw `nlohmann::json::parse` of the same bytes",
              "parse_ms",
              "ratio <= 2");

Dictionary* troopEntry(const std::string& id, int i) {
    Dictionary* entry = Dictionary::create();
    entry->setObject(String::create(id), "id");
    entry->setObject(String::create(std::to_string(1000 + i)), "free");
    entry->setObject(String::create(std::to_string(i % 17)), "march");
    // Only every fifth i gets a finish time; the others get empty text. For i = 10 the entry has
    // free 1010, march 10, a finish time and train 10.
    entry->setObject(String::create(i % 5 ? "" : "1700000000000"), "finish");
    entry->setObject(String::create(std::to_string(i % 40)), "train");
    return entry;
}

// A "user.lv" reply of `count` entries, a third each in "army", "fort" and "missile".
Dictionary* levelUpReply(int count) {
    const char* const kLists[] = {"army", "fort", "missile"};
    Dictionary* params = Dictionary::create();
    for (int list = 0; list < 3; ++list) {
        Array* entries = Array::create();
        // Starting at the list's index and stepping by three deals the ids out without overlap.
        // With count 9, "army" gets 107000, 107003 and 107006, and "fort" starts at 107001. The
        // three table sizes therefore add up to count.
        for (int i = list; i < count; i += 3) entries->addObject(troopEntry(std::to_string(107000 + i), i));
        params->setObject(entries, kLists[list]);
    }
    Dictionary* reply = Dictionary::create();
    reply->setObject(String::create("user.lv"), "cmd");
    reply->setObject(params, "params");
    return reply;
}

// The reply applied by its command, beside the same troop records built into std::maps by hand
// (the anchor).
void BM_UserLevelReply(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Dictionary* reply = levelUpReply(count);
    // The figure drains the autorelease pool each round, so the reply needs a reference of its own
    // to last the whole run. The release at the end balances it.
    reply->retain();
    auto* params = static_cast<Dictionary*>(reply->objectForKey("params"));
    HVRGlobalData* data = HVRGlobalData::shared();
    std::map<std::string, HVRArmyInfo> tables[3];
    auto figure = [&] {
        data->soldiers.clear();
        data->forts.clear();
        data->missiles.clear();
        // Made with new, so it is not in the pool and has to be released by hand in each round.
        auto* command = new UserLevelCommand();
        benchmark::DoNotOptimize(command->handleRecieve(reply));
        command->release();
        // Frees the round's temporaries inside the measured work, so they neither pile up over the
        // rounds nor go uncounted.
        AutoreleasePool::getInstance()->clear();
    };
    auto anchor = [&] {
        const char* const kLists[] = {"army", "fort", "missile"};
        for (int list = 0; list < 3; ++list) {
            tables[list].clear();
            for (Ref* element : *static_cast<Array*>(params->objectForKey(kLists[list]))) {
                auto* entry = static_cast<Dictionary*>(element);
                // The tables were just cleared, so the subscript first creates an empty record
                // under the id, and setArmyInfo then fills it in place.
                tables[list][static_cast<String*>(entry->objectForKey("id"))->getString()].setArmyInfo(entry);
            }
        }
        benchmark::DoNotOptimize(tables[0].size());
    };
    paired::run(state, figure, anchor, "map_ms");
    if (data->soldiers.size() + data->forts.size() + data->missiles.size() != static_cast<size_t>(count))
        state.SkipWithError("the troops were not applied");
    data->soldiers.clear();
    data->forts.clear();
    data->missiles.clear();
    // params points into the reply, so this comes only after the last round has read it.
    reply->release();
    AutoreleasePool::getInstance()->clear();
}
BENCHMARK(BM_UserLevelReply)->Arg(smoke::sized(300, 9))->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_UserLevelReply/300",
              "a \"user.lv\" reply of 300 soldier, trap and missile entries applied by its command",
              "the same 300 records built into `std::map`s",
              "map_ms",
              "ratio <= 3");

}  // namespace
