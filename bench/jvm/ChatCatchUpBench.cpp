/*
 * Measures how long GetNewMsgCommand takes to apply one prepared chat reply and hand its messages
 * to Java. The reply is built once, before timing, and both timed bodies read the same message
 * dictionaries. The measured body starts each pass from a purged HVRChatController, and the anchor
 * only constructs HVRChatInfo records from those dictionaries. The ratio therefore shows what
 * storing and crossing into the VM cost on top of parsing the records.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/ChatService/ChatServiceTarvel.h"
#include "command/ChatCommands.h"
#include "controller/HVRChatController.h"
#include "model/HVRChatInfo.h"
#include "model/HVRGlobalData.h"
#include "JvmBenchSupport.h"
#include "../Goals.h"
#include "../Paired.h"
#include "../Smoke.h"

using namespace engine;

namespace {

// A "chat.get.new" reply: one kingdom room of `count` messages newer than what Java holds.
Dictionary* makeCatchUpReply(int count) {
    Array* messages = Array::create();
    for (int i = 0; i < count; ++i) {
        Dictionary* m = Dictionary::create();
        auto put = [m](const char* key, const std::string& value) { m->setObject(String::create(value), key); };
        // The modulus gives 97 distinct senders, so message 97 comes from the same uid and name as
        // message 0.
        put("senderUid", "20000000" + std::to_string(i % 97));
        put("type", "0");
        put("senderName", "Player " + std::to_string(i % 97));
        put("msg", "Meet at the gate in " + std::to_string(i % 60) + " minutes");
        // The LL suffixes keep the sum in 64 bits. Message 999 gets a time 1,011,987 above the
        // first one.
        put("time", std::to_string(1700000000000LL + i * 1013LL));
        put("senderPic", "g0" + std::to_string(10 + i % 40));
        // Runs from 1 to count, matching the firstSeqId and lastSeqId given to the room below.
        put("seqId", std::to_string(i + 1));
        messages->addObject(m);
    }
    Dictionary* room = Dictionary::create();
    room->setObject(String::create("0"), "type");
    room->setObject(String::create("k1"), "id");
    room->setObject(String::create("1"), "firstSeqId");
    room->setObject(String::create(std::to_string(count)), "lastSeqId");
    room->setObject(messages, "msg");
    Array* rooms = Array::create();
    rooms->addObject(room);
    Dictionary* params = Dictionary::create();
    params->setObject(rooms, "rooms");
    Dictionary* reply = Dictionary::create();
    reply->setObject(String::create("chat.get.new"), "cmd");
    reply->setObject(params, "params");
    return reply;
}

}  // namespace

// The catch-up of 1,000 kingdom messages applied and handed to the Java host's chat interface in
// arrays of 20 (50 calls into the real VM), beside building the 1,000 records alone, in the same
// iteration.
static void BM_ChatCatchUpToJava(benchmark::State& state) {
    HVRGlobalData::shared()->setWorldTime(1700000000, 0);
    ChatServiceTarvel::enableNativeChat = true;
    // Both sizes are multiples of 20, so the arrays are full: 50 of them for 1,000 messages, 3 for
    // 60.
    const int count = smoke::sized(1000, 60);
    // The holder must keep the reply alive, because the pool that owns the fresh objects is
    // cleared before timing starts.
    HVRSafeObject<Dictionary> reply(makeCatchUpReply(count));
    // A borrowed pointer into the reply. The casts are unchecked and rely on the exact nesting
    // made by makeCatchUpReply.
    Array* messages = static_cast<Array*>(
        static_cast<Dictionary*>(static_cast<Array*>(static_cast<Dictionary*>(reply->objectForKey("params"))
                                                         ->objectForKey("rooms"))
                                     ->objectAtIndex(0))
            ->objectForKey("msg"));
    AutoreleasePool::getInstance()->clear();
    std::vector<HVRChatInfo> records;
    // Reserved once, and clear() keeps the capacity, so the anchor never pays for growing the
    // vector.
    records.reserve(static_cast<size_t>(count));
    int calls = 0;
    paired::run(
        state,
        [&] {
            // Every pass brings the same seqIds, so the controller must forget the previous pass
            // first.
            HVRChatController::purgeData();
            // The argument joins the id "k1" and the type "0" of the room in the reply.
            auto* command = new GetNewMsgCommand("k1|0");
            command->handleRecieve(reply.get());
            command->release();
            AutoreleasePool::getInstance()->clear();
            // Done on one pass in 20, so most passes do not carry the cost of this extra Java
            // call.
            if (++calls % 20 == 0) jvmbench::forgetHostRecord();
        },
        [&] {
            records.clear();
            for (Ref* message : *messages) records.emplace_back(static_cast<Dictionary*>(message));
            benchmark::DoNotOptimize(records.data());
        },
        "records_ms");
    state.SetItemsProcessed(state.iterations() * count);
    HVRChatController::purgeData();
    jvmbench::forgetHostRecord();
}
BENCHMARK(BM_ChatCatchUpToJava)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_ChatCatchUpToJava",
              "a 1,000-message catch-up (\"chat.get.new\") applied and handed to the real JVM's chat interface "
              "in arrays of 20",
              "building the 1,000 records",
              "records_ms",
              "ratio <= 4");
