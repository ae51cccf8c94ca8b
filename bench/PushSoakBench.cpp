#include <benchmark/benchmark.h>

#include <malloc.h>

#include <string>

#include "Engine.h"
#include "Goals.h"
#include "Paired.h"
#include "Smoke.h"
#include "command/PushBase.h"
#include "controller/HVRChatController.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRMailController.h"
#include "model/HVRMailInfo.h"
#include "model/HVRGlobalData.h"

using namespace engine;

namespace {

constexpr int kFriends = 50;

Dictionary* pushOf(const char* cmd, Dictionary* params) {
    Dictionary* message = Dictionary::create();
    message->setObject(String::create(cmd), "cmd");
    message->setObject(params, "params");
    return message;
}

Dictionary* textsOf(std::initializer_list<std::pair<const char*, std::string>> fields) {
    Dictionary* dict = Dictionary::create();
    for (const auto& [key, value] : fields) dict->setObject(String::create(value), key);
    return dict;
}

// Round i's four pushes: a kingdom line, an alliance line, a new system mail, a friend on line.
template <typename Each>
void roundOf(int i, Each each) {
    const std::string n = std::to_string(i);
    const std::string time = std::to_string(1700000000000LL + i * 10LL);
    each(pushOf("push.chat", textsOf({{"type", "0"}, {"senderUid", "k" + std::to_string(i % 97)}, {"senderName", "Kay"},
                                      {"msg", "Line " + n}, {"time", time}, {"post", "0"}, {"seqId", n}})));
    each(pushOf("push.chat", textsOf({{"type", "2"}, {"senderUid", "a" + std::to_string(i % 31)}, {"senderName", "Al"},
                                      {"msg", "Rally " + n}, {"time", time}, {"post", "0"}, {"seqId", n},
                                      {"allianceId", "al-7"}})));
    each(pushOf("push.mail", textsOf({{"uid", "soak-" + n}, {"type", "7"}, {"title", "Notice " + n},
                                      {"contents", "Server notice " + n}, {"createTime", time}, {"status", "0"}})));
    each(pushOf("push.hvr.friend.online", textsOf({{"uid", "f" + std::to_string(i % kFriends)}})));
}

double heapMegabytes() { return static_cast<double>(mallinfo2().uordblks) / 1e6; }

}  // namespace

// Ten minutes of pushes, one of each of four kinds every 10 ms of game time (60,000 rounds of a
// kingdom line, an alliance line, a new system mail and a friend on line), through the push
// dispatcher with a frame a round. Every store they fill has its bound, so the heap levels off
// once the mail channel is full: counters `heap_mb` (glibc's bytes in use after the run, beside
// `heap_start_mb`), `heap_growth_mb` over the last five minutes (8.5 MB a minute before the
// bounds) and `mails` held. The anchor: the same messages made and let go.
static void BM_PushSoak(benchmark::State& state) {
    const int rounds = smoke::sized(60000, 400);
    HVRGlobalData* data = HVRGlobalData::shared();
    data->initFinished = true;
    data->setWorldTime(1700000000, 0);
    data->playerInfo.uid = "10001";
    data->playerInfo.setAllianceId("al-7");
    Array* friends = Array::create();
    for (int f = 0; f < kFriends; ++f)
        friends->addObject(textsOf({{"uid", "f" + std::to_string(f)}, {"name", "F"}, {"stat", "1"}, {"state", "2"}}));
    Dictionary* list = Dictionary::create();
    list->setObject(friends, "contactList");
    HVRGoldMineController::getInstance()->endGetFriendsData(list);
    Director* director = Director::getInstance();
    double start = 0, half = 0, end = 0;
    size_t mails = 0;
    auto reset = [&] {
        HVRChatController::purgeData();
        data->mails.clear();
        data->mailCount = HVRMailCountObj();
        AutoreleasePool::getInstance()->clear();
        ReleaseQueue::getInstance()->drainAll();
    };
    reset();
    paired::run(
        state,
        [&] {
            start = heapMegabytes();
            for (int i = 0; i < rounds; ++i) {
                roundOf(i, [](Dictionary* message) { PushBase::handleResponse(message); });
                director->mainLoop(0.01f);
                if (i + 1 == rounds / 2) half = heapMegabytes();
            }
            AutoreleasePool::getInstance()->clear();
            end = heapMegabytes();
            mails = data->mails.size();
        },
        [&] {
            for (int i = 0; i < rounds; ++i) {
                roundOf(i, [](Dictionary* message) { benchmark::DoNotOptimize(message); });
                if (i % 1000 == 999) AutoreleasePool::getInstance()->clear();
            }
            AutoreleasePool::getInstance()->clear();
        },
        "make_ms", reset);
    state.counters["heap_start_mb"] = start;
    state.counters["heap_mb"] = end;
    state.counters["heap_growth_mb"] = end - half;
    state.counters["mails"] = static_cast<double>(mails);
    if (!HVRGoldMineController::getInstance()->isFriendOnline("f0"))
        state.SkipWithError("the friends' pushes did not arrive");
    reset();
    data->playerInfo.setAllianceId("");
    data->initFinished = false;
}
BENCHMARK(BM_PushSoak)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
HVR_BENCH_ROW("BM_PushSoak",
              "ten minutes of pushes, a kingdom line, an alliance line, a new system mail and a friend on line every "
              "10 ms of game time, through the push dispatcher with a frame a round",
              "the same 240,000 messages made and let go", "make_ms", "heap_growth_mb < 4");
