#include <benchmark/benchmark.h>

#include <deque>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "Engine.h"
#include "Goals.h"
#include "Paired.h"
#include "Smoke.h"
#include "command/ChatMailPushes.h"
#include "controller/HVRChatController.h"
#include "model/HVRChatInfo.h"
#include "model/HVRGlobalData.h"

using namespace engine;

namespace {

// The params of the i-th "push.chat": kingdom lines, a third alliance lines.
Dictionary* chatPushParams(int i) {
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
    return m;
}

// Kingdom and alliance pushes as "push.chat" hands them over.
std::vector<HVRSafeObject<Dictionary>> makeChatPushes(int count) {
    std::vector<HVRSafeObject<Dictionary>> pushes;
    for (int i = 0; i < count; ++i) pushes.emplace_back(chatPushParams(i));
    return pushes;
}

}  // namespace

// 10,000 pushed messages applied by receiveChat (stored in their channel at most 500 a channel,
// the newest copy kept, each handed over for the Java chat, "chat_update" posted) beside the same
// records built and put into a std::deque, in the same iteration. No Java VM: the bridge's
// look-ups fail at once.
static void BM_ReceiveChat(benchmark::State& state) {
    HVRGlobalData::shared()->setWorldTime(1700000000, 0);
    // The alliance lines are the player's own alliance's.
    HVRGlobalData::shared()->playerInfo.setAllianceId("al-7");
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
    HVRGlobalData::shared()->playerInfo.setAllianceId("");
}
BENCHMARK(BM_ReceiveChat)->UseManualTime()->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_ReceiveChat",
              "10,000 pushed chat messages applied by `receiveChat` (at most 500 a channel, each handed over for "
              "the Java chat, no VM)",
              "the same records built into a `std::deque`",
              "deque_ms",
              "ratio <= 3");

namespace {

// The process's resident set in MB (/proc/self/statm); 0 where it cannot be read.
double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The i-th "push.chat" message as the push dispatcher hands it over.
Dictionary* chatPushMessage(int i) {
    Dictionary* params = chatPushParams(i);
    Dictionary* message = Dictionary::create();
    message->setObject(String::create("push.chat"), "cmd");
    message->setObject(params, "params");
    return message;
}

}  // namespace

// 100,000 "push.chat" messages through their handler (ChatPush: each line stored at most 500 a
// channel and handed over for the Java chat, which never takes it: no VM) beside the same
// messages' records read into a std::deque kept at 500 (the anchor), in the same iteration. The
// counters: the hand-over's arrays left waiting, the resident set after the run and its growth
// over the run (the arrays of every push once stayed: 100,000 pushes grew it by 166 MB).
static void BM_ChatPushes100k(benchmark::State& state) {
    HVRGlobalData::shared()->setWorldTime(1700000000, 0);
    HVRGlobalData::shared()->playerInfo.setAllianceId("al-7");
    const int count = smoke::sized(100000, 500);
    HVRChatController::purgeData();
    AutoreleasePool::getInstance()->clear();
    const double residentBefore = residentMegabytes();
    size_t waiting = 0;
    std::deque<HVRChatInfo> plain;
    paired::run(
        state,
        [&] {
            for (int i = 0; i < count; ++i) {
                ChatPush::handleResponse(chatPushMessage(i));
                if (i % 1000 == 999) AutoreleasePool::getInstance()->clear();
            }
            AutoreleasePool::getInstance()->clear();
            waiting = HVRChatController::getInstance()->sentChatArrays.size();
        },
        [&] {
            plain.clear();
            for (int i = 0; i < count; ++i) {
                Dictionary* message = chatPushMessage(i);
                plain.emplace_back(static_cast<Dictionary*>(message->objectForKey("params")));
                if (plain.size() > HVRChatController::kMaxChannelMessages) plain.pop_front();
                if (i % 1000 == 999) AutoreleasePool::getInstance()->clear();
            }
            AutoreleasePool::getInstance()->clear();
            benchmark::DoNotOptimize(plain.back());
        },
        "deque_ms");
    const double residentAfter = residentMegabytes();
    state.counters["handover_arrays"] = static_cast<double>(waiting);
    state.counters["rss_mb"] = residentAfter;
    state.counters["rss_growth_mb"] = residentAfter - residentBefore;
    if (waiting == 0 || waiting > ChatHandOver::kMaxHandOvers)
        state.SkipWithError("the hand-over does not hold the newest arrays within its bound");
    HVRChatController::purgeData();
    HVRGlobalData::shared()->playerInfo.setAllianceId("");
}
BENCHMARK(BM_ChatPushes100k)->UseManualTime()->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_ChatPushes100k",
              "100,000 \"push.chat\" messages through their handler, the Java chat taking none (counters "
              "`handover_arrays`: the arrays left waiting; `rss_mb`, `rss_growth_mb`: the resident set after the run "
              "and its growth)",
              "the same messages' records read into a `std::deque` kept at 500",
              "deque_ms",
              "handover_arrays <= 256; rss_growth_mb < 32; ratio <= 3");
