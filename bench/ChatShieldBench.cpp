/*
 * Measures how long the command for "chat.shield.list" takes to apply a full block list. One reply
 * is built and held for the whole run; the figure hands it to a new command each round, which
 * fills the shared block list, and the anchor reads the same entries into a map of its own.
 * Afterwards both have to hold exactly the number of entries sent.
 */
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "Engine.h"
#include "Goals.h"
#include "Paired.h"
#include "Smoke.h"
#include "command/PlayerCityCommands.h"
#include "model/HVRChatShieldInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRShieldInfo.h"

using namespace engine;

namespace {

// A "chat.shield.list" reply of `count` blocked players, as the server sends it.
Dictionary* shieldListReply(int count) {
    // The reply nests as the handler reads it: "cmd" beside "params", with the entries under
    // "chatShield". Numbers travel as text, so both sides also pay for parsing them.
    Array* entries = Array::create();
    for (int i = 0; i < count; ++i) {
        Dictionary* entry = Dictionary::create();
        entry->setObject(String::create("u" + std::to_string(100000 + i)), "other");
        entry->setObject(String::create("sh-" + std::to_string(i)), "uuid");
        entry->setObject(String::create("Player " + std::to_string(i)), "name");
        entry->setObject(String::create(std::to_string(i % 30)), "repLevel");
        entry->setObject(String::create("g0" + std::to_string(10 + i % 40)), "pic");
        entry->setObject(String::create("0"), "picVer");
        entry->setObject(String::create(std::to_string(1000 * i)), "power");
        entry->setObject(String::create("ABC"), "abbr");
        entries->addObject(entry);
    }
    Dictionary* params = Dictionary::create();
    params->setObject(entries, "chatShield");
    Dictionary* reply = Dictionary::create();
    reply->setObject(String::create("chat.shield.list"), "cmd");
    reply->setObject(params, "params");
    return reply;
}

}  // namespace

// The block list replaced by its command, beside the same records built into a std::map by uid
// (the anchor).
static void BM_ChatShieldList(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Dictionary* reply = shieldListReply(count);
    // Both sides clear the pool in each round, which would free the reply without this retain.
    reply->retain();
    // A borrowed pointer into the reply, good only until the reply is released at the end.
    auto* entries = static_cast<Array*>(static_cast<Dictionary*>(reply->objectForKey("params"))->objectForKey("chatShield"));
    HVRChatShieldInfo& shield = HVRGlobalData::shared()->chatShield;
    std::map<std::string, HVRSafeObject<HVRShieldInfo>> table;
    auto figure = [&] {
        // Made with new, so the release below gives up this function's own reference; the pool
        // does not hold it.
        auto* command = new ChatLockInfoCommand();
        benchmark::DoNotOptimize(command->handleRecieve(reply));
        command->release();
        AutoreleasePool::getInstance()->clear();
    };
    auto anchor = [&] {
        using R = HVRDictReader;
        // Drops the last round's records, so freeing them counts in the anchor's time.
        table.clear();
        for (Ref* element : *entries) {
            auto* entry = static_cast<Dictionary*>(element);
            HVRShieldInfo* info = HVRShieldInfo::create();
            info->uid = R::getString(entry, "other");
            info->uuid = R::getString(entry, "uuid");
            info->name = R::getString(entry, "name");
            info->repLevel = R::getInt(entry, "repLevel");
            info->pic = R::getString(entry, "pic");
            info->picVer = R::getInt(entry, "picVer");
            info->power = R::getInt(entry, "power");
            info->abbr = R::getString(entry, "abbr");
            // The table's HVRSafeObject keeps the record alive through the pool clear below. The
            // uids differ, u100000, u100001 and so on, so no entry overwrites another and the size
            // equals the count.
            table[info->uid] = info;
        }
        benchmark::DoNotOptimize(table.size());
        AutoreleasePool::getInstance()->clear();
    };
    paired::run(state, figure, anchor, "map_ms");
    // The same reply is applied many times, so a list that appended instead of replacing would end
    // up larger than the count.
    if (shield.getList()->count() != static_cast<size_t>(count) || table.size() != static_cast<size_t>(count))
        state.SkipWithError("the block list was not replaced");
    shield.parse(nullptr);
    reply->release();
    AutoreleasePool::getInstance()->clear();
}
BENCHMARK(BM_ChatShieldList)->Arg(smoke::sized(500, 9))->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_ChatShieldList/500", "a \"chat.shield.list\" reply of 500 blocked players applied by its command",
              "the same 500 records built into a `std::map`", "map_ms", "ratio <= 2");
