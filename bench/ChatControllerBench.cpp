#include <benchmark/benchmark.h>

#include <deque>
#include <string>
#include <vector>

#include "Engine.h"
#include "Goals.h"
#include "Paired.h"
#include "Smoke.h"
#include "controller/HVRChatController.h"
#include "model/HVRChatInfo.h"
#include "model/HVRGlobalData.h"

using namespace engine;

namespace {

// Kingdom and alliance pushes as "push.chat" hands them over.
std::vector<HVRSafeObject<Dictionary>> makeChatPushes(int count) {
    std::vector<HVRSafeObject<Dictionary>> pushes;
    for (int i = 0; i < count; ++i) {
        Dictionary* m = Dictionary::create();
        auto put = [m](const char* key, const std::string& value) { m->setObject(String::create(value), key); };
        put("senderUid", "20000000" + std::to_string(i % 97));
        put("type", i % 3 ? "0" : "2");
        put("senderName", "Player " + std::to_string(i % 97));
        put("msg", "Meet at the gate in " + std::to_string(i % 60) + " minutes");
        put("time", std::to_string(1700000000000LL + i * 1013LL));
        put("asn", "WLF");
        put("post", "0");
        put("senderPic", "g0" + std::to_string(10 + i % 40));
        put("seqId", std::to_string(i + 1));
        pushes.emplace_back(m);
    }
    return pushes;
}

}  // namespace

// 10,000 pushed messages applied by receiveChat (stored in their channel at most 500 a channel,
// the newest copy kept, each handed over for the Java chat, "chat_update" posted) beside the same
// records built and put into a std::deque, in the same iteration. No Java VM: the bridge's
// look-ups fail at once.
static void BM_ReceiveChat(benchmark::State& state) {
    HVRGlobalData::shared()->setWorldTime(1700000000, 0);
    const int count = smoke::sized(10000, 200);
    const std::vector<HVRSafeObject<Dictionary>> pushes = makeChatPushes(count);
    AutoreleasePool::getInstance()->clear();
    std::deque<HVRChatInfo> plain;
    paired::run(
        state,
        [&] {
            HVRChatController::purgeData();
            HVRChatController* chat = HVRChatController::getInstance();
            for (const auto& push : pushes) chat->receiveChat(push.get());
            AutoreleasePool::getInstance()->clear();
        },
        [&] {
            plain.clear();
            for (const auto& push : pushes) plain.emplace_back(push.get());
            benchmark::DoNotOptimize(plain.back());
        },
        "deque_ms");
    state.SetItemsProcessed(state.iterations() * count);
    HVRChatController::purgeData();
}
BENCHMARK(BM_ReceiveChat)->UseManualTime()->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_ReceiveChat",
              "10,000 pushed chat messages applied by `receiveChat` (at most 500 a channel, each handed over for "
              "the Java chat, no VM)",
              "the same records built into a `std::deque`",
              "deque_ms",
              "ratio <= 3");
