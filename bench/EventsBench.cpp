/*
 * Times two controller calls, paraseEventObj on event dictionaries and retReward2 on resource
 * records, each paired in paired::run with an anchor that does comparable reading and writing by
 * hand. Both benchmarks first build an EventsClient, whose constructor starts the client and fills
 * the item database and whose destructor takes it down again. The event ids in the dictionaries
 * and in the database come from the same formula, which is what lets the look-ups find their
 * items. The input is built before timing starts and held by a safe object, because the measured
 * lambdas clear the autorelease pool.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchClient.h"
#include "Engine.h"
#include "Ext/HVRXMLParser.h"
#include "Goals.h"
#include "Paired.h"
#include "RunFolder.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRGCMRdController.h"
#include "controller/HVRLocalController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/HVRSceneContainer.h"

using namespace engine;
using R = HVRDictReader;

namespace {

// Sizes the database, the dictionaries and the reserved vector alike, so event i has an item with
// the same id.
constexpr int kEvents = 200;
constexpr int kRewardRecords = 100;

// A client with 200 event items in its database (types 1, 2, 3 and 6 in turn).
struct EventsClient {
    // Kept as a member because the destructor has to hand the same folder to leaveBenchFolder.
    std::string writable;

    // The client has to be started before the text is parsed, since the parser is fetched from the
    // local controller.
    EventsClient() {
        writable = (std::filesystem::temp_directory_path() / "hvr-events-bench/").string();
        std::filesystem::create_directories(writable);
        startBenchClient(writable, [] { return HVRSceneContainer::create(); });
        std::string database = "<?xml version=\"1.0\"?><Database><Group name=\"activity\">";
        static const char* const kTypes[] = {"1", "2", "3", "6"};
        // For i = 5 this gives id 58005, type "2" (5 % 4 = 1) and sort "5". Sort values repeat
        // every seven items, so many events tie on it.
        for (int i = 0; i < kEvents; ++i)
            database += "<ItemSpec id=\"" + std::to_string(58000 + i) + "\" type=\"" + kTypes[i % 4] + "\" sort=\"" +
                        std::to_string(i % 7) + "\" desc=\"d" + std::to_string(i) + "\" Advertise_pic=\"p\"/>";
        database += "</Group></Database>";
        // Without a parser the text is dropped, and the look-ups would get no items from it.
        if (HVRXMLParser* xml = HVRLocalController::shared()->DBXMLManager()) xml->initWithText(database);
    }
    // Both controllers are purged while the director still exists; the folder is left last, after
    // the client has ended.
    ~EventsClient() {
        HVRActivityController::purgeData();
        HVRGCMRdController::purgeData();
        Director::getInstance()->end();
        leaveBenchFolder(writable);
    }
};

// 200 event dictionaries: running, coming and ended in turn, so both sorts move entries.
Array* eventDictionaries(bool reversed) {
    // Read once, so the 200 events are placed around the same instant.
    const int64_t now = HVRGlobalData::shared()->getWorldTime();
    Array* list = Array::create();
    for (int k = 0; k < kEvents; ++k) {
        // Reversed, k = 0 yields event 199 and k = 199 yields event 0: the same events, only in
        // the opposite order.
        const int i = reversed ? kEvents - 1 - k : k;
        Dictionary* event = Dictionary::create();
        // i % 3 picks the case: 0 gives -600 to +3600 seconds (running), 1 gives +600 to +3600
        // (coming), 2 gives -600 to -60 (ended).
        const int64_t start = now + (i % 3 == 1 ? 600 : -600);
        const int64_t end = now + (i % 3 == 2 ? -60 : 3600);
        event->setObject(String::create(std::to_string(58000 + i)), "id");
        // The times are sent as text in milliseconds; the product needs the 64-bit type, as
        // present-day seconds times 1000 overflow an int.
        event->setObject(String::create(std::to_string(start * 1000)), "startTime");
        event->setObject(String::create(std::to_string(end * 1000)), "endTime");
        event->setObject(String::create("0"), "exchange");
        list->addObject(event);
    }
    // The caller must hold the list before the pool is next cleared.
    return list;
}

// The anchor's record: the same fields read into a plain struct.
struct PlainEvent {
    int startTime = 0, endTime = 0, type = 0, sort = 0;
    std::string id, exchange, desc, pic;
};

// paraseEventObj of 200 events (their database look-ups, the lists and both sorts), in the
// given order. The anchor reads the same dictionaries and database items into plain structs.
void BM_ParaseEventObj(benchmark::State& state) {
    // Declared first and so destroyed last: the held list is let go before the destructor ends the
    // director.
    EventsClient client;
    Array* list = eventDictionaries(state.range(0) != 0);
    HVRSafeObject<Array> held(list);
    std::vector<PlainEvent> plain;
    // clear() keeps the capacity, so after this one allocation the anchor never regrows the vector
    // while it is measured.
    plain.reserve(kEvents);
    paired::run(
        state,
        [&] {
            HVRActivityController::getInstance()->paraseEventObj(list);
            // Part of the lambda on purpose in both halves: freeing the temporaries counts with
            // the work that made them.
            AutoreleasePool::getInstance()->clear();
        },
        [&] {
            plain.clear();
            for (Ref* object : *list) {
                // The cast is unchecked; it holds because eventDictionaries adds nothing but
                // dictionaries.
                auto* dict = static_cast<Dictionary*>(object);
                PlainEvent event;
                event.startTime = HVRRecordHelpers::worldTimeFromMs(R::getInt64(dict, "startTime"));
                event.endTime = HVRRecordHelpers::worldTimeFromMs(R::getInt64(dict, "endTime"));
                event.id = R::getString(dict, "id");
                event.exchange = R::getString(dict, "exchange");
                // The anchor looks up the database for each event too, so the ratio shows the
                // controller's own lists and sorts rather than the look-up.
                const Dictionary* item = HVRRecordHelpers::dbItem(event.id);
                event.type = R::getInt(item, "type");
                event.sort = R::getInt(item, "sort");
                event.desc = R::getString(item, "desc");
                event.pic = R::getString(item, "Advertise_pic");
                plain.push_back(std::move(event));
            }
            // Keeps the compiler from dropping structs that nothing else reads.
            benchmark::DoNotOptimize(plain.data());
            AutoreleasePool::getInstance()->clear();
        },
        "plain_structs_ms");
    // Read after the timed loop, this is the size of the two lists as the last call left them, a
    // check that events really arrived there.
    const HVRActivityController* activities = HVRActivityController::getInstance();
    state.counters["listed"] =
        static_cast<double>(activities->eventList->count() + activities->monthCardEventList->count());
}
BENCHMARK(BM_ParaseEventObj)->Arg(0)->Arg(1)->ArgName("reversed")->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_ParaseEventObj/*", "paraseEventObj of 200 events with their database look-ups and both sorts",
              "the same dictionaries and items read into plain structs", "plain_structs_ms", "ratio < 3");

// retReward2 of 100 resource records, nothing flown. The anchor writes the same totals into the
// resource fields directly.
void BM_RetReward2(benchmark::State& state) {
    EventsClient client;
    Array* records = Array::create();
    HVRSafeObject<Array> held(records);
    // Types cycle through 0 to 3, 25 records each. In the anchor the last writer wins: wood ends
    // at 1096 (i = 96), stone at 1097, iron at 1098 and food at 1099.
    for (int i = 0; i < kRewardRecords; ++i) {
        Dictionary* record = Dictionary::create();
        record->setObject(String::create(std::to_string(i % 4)), "type");
        record->setObject(String::create("10"), "value");
        record->setObject(String::create(std::to_string(1000 + i)), "total");
        records->addObject(record);
    }
    HVRResourceInfo& resources = HVRGlobalData::shared()->resources;
    // The position in this array is the record's type, so the order must match the types 0 to 3.
    // The index is not checked below; another type in the records would write outside the array.
    int* const fields[] = {&resources.wood, &resources.stone, &resources.iron, &resources.food};
    paired::run(
        state,
        [&] {
            HVRGCMRdController::getInstance()->retReward2(records, false);
            AutoreleasePool::getInstance()->clear();
        },
        [&] {
            // Takes two entries per record, a name and an amount, so 100 records make 200 objects;
            // the name is the same for each type.
            Array* fly = Array::create();
            for (Ref* object : *records) {
                auto* record = static_cast<Dictionary*>(object);
                *fields[R::getInt(record, "type")] = R::getInt(record, "total");
                fly->addObject(String::create("wood"));
                fly->addObject(Integer::create(R::getInt(record, "value")));
            }
            benchmark::DoNotOptimize(fly);
            AutoreleasePool::getInstance()->clear();
        },
        "direct_fields_ms");
}
BENCHMARK(BM_RetReward2)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_RetReward2", "retReward2 of 100 resource records, nothing flown",
              "the same totals written into the fields directly", "direct_fields_ms", "ratio < 2");

}  // namespace
