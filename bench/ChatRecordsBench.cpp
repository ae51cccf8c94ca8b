/*
 * Times how fast HVRChatInfo records are built from dictionaries shaped like the server's. One set
 * of messages is made and held for the whole run, so the timed loop pays for the records and their
 * temporaries but not for the input. Each round empties the same vector and fills it again from
 * that set, and a check before the loop fails the run if the record does not read its dictionary.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Engine.h"
#include "Goals.h"
#include "model/HVRChatInfo.h"
#include "model/HVRGlobalData.h"

using namespace engine;

namespace {

void put(Dictionary* dict, const std::string& key, const std::string& value) {
    dict->setObject(String::create(value), key);
}

// Chat messages as the chat pushes and history replies send them: both channels, with every
// eighth one a shared battle report and every fifth one carrying its faction.
Array* makeChatMessages(int count) {
    // The array comes autoreleased: a caller that clears the pool has to retain it first.
    Array* messages = Array::create();
    for (int i = 0; i < count; ++i) {
        Dictionary* m = Dictionary::create();
        put(m, "senderUid", "20000000" + std::to_string(i % 97));
        put(m, "type", i % 3 ? "0" : "2");
        put(m, "senderName", "Player " + std::to_string(i % 97));
        put(m, "msg", "Meet at the gate in " + std::to_string(i % 60) + " minutes, bring the archers");
        // Milliseconds as text, 1,013 apart, so 1,000 messages span about 17 minutes.
        put(m, "time", std::to_string(1700000000000LL + i * 1013LL));
        put(m, "asn", "WLF");
        put(m, "vip", std::to_string(i % 10));
        put(m, "originalLang", "en");
        put(m, "translationMsg", "");
        put(m, "post", i % 8 == 0 ? "4" : "0");
        put(m, "gmFlag", "0");
        put(m, "banTime", "0");
        put(m, "officer", "");
        put(m, "allianceId", "a1b2c3");
        put(m, "itemId", "0");
        put(m, "senderPic", "g0" + std::to_string(10 + i % 40));
        put(m, "senderPicVer", "0");
        put(m, "seqId", std::to_string(i));
        put(m, "honor", std::to_string(i * 7));
        // The steps 3, 5 and 8 share no factor, so each mix of channel, report and faction turns
        // up; message 0 has all three, and so does message 120.
        if (i % 8 == 0) {
            put(m, "reportLang", "115280");
            put(m, "reportAtt", "Player 3");
            put(m, "reportDef", "Player 4");
            put(m, "reportUid", "r" + std::to_string(i));
        }
        if (i % 5 == 0) put(m, "shili", "2");
        messages->addObject(m);
    }
    return messages;
}

}  // namespace

// 1,000 chat records built from their server dictionaries.
static void BM_ParseChatRecords(benchmark::State& state) {
    HVRGlobalData::shared()->setWorldTime(1700000000, 8);
    HVRGlobalData::shared()->playerInfo.shili = 1;
    const int count = static_cast<int>(state.range(0));
    Array* messages = makeChatMessages(count);
    // The pool holds the array's only reference, and the clear below would free it without this
    // retain.
    messages->retain();
    AutoreleasePool::getInstance()->clear();
    std::vector<HVRChatInfo> records;
    // Room is taken once, and clear() keeps it, so the timed rounds never reallocate the vector.
    records.reserve(static_cast<size_t>(count));
    // Once before the timing: the record takes the dictionary's values.
    if (HVRChatInfo(static_cast<Dictionary*>(messages->objectAtIndex(0))).senderName != "Player 0") {
        state.SkipWithError("the chat record did not take the dictionary's values");
        messages->release();
        return;
    }
    for (auto _ : state) {
        records.clear();
        for (Ref* message : *messages) records.emplace_back(static_cast<Dictionary*>(message));
        benchmark::DoNotOptimize(records.data());
        // Cleared inside the timing, so autoreleased temporaries do not pile up from round to
        // round.
        AutoreleasePool::getInstance()->clear();
    }
    state.SetItemsProcessed(state.iterations() * count);
    messages->release();
}
BENCHMARK(BM_ParseChatRecords)->Arg(1000)->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_ParseChatRecords/1000", "1,000 chat records");
