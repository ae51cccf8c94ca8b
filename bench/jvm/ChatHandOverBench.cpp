/*
 * Runs chat messages through both halves of the hand-over to Java: notifyChatMsgToAndroid
 * publishes them in arrays, then a Java method fetches those arrays back by index. One catchUp
 * call does the whole trip and cleans up after itself, so it can be repeated. The benchmark times
 * it for the full count and for a fifth of it, which shows whether the cost per message grows with
 * the size of the catch-up.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "Engine.h"
#include "Ext/ChatService/ChatServiceTarvel.h"
#include "controller/HVRChatController.h"
#include "model/HVRChatInfo.h"
#include "model/HVRChatMailInfo.h"
#include "model/HVRGlobalData.h"
#include "platform/JniHelper.h"
#include "JvmBenchSupport.h"
#include "../Goals.h"
#include "../Paired.h"
#include "../Smoke.h"

using namespace engine;

namespace {

// Messages of a catch-up stored in arrays of 20 (each published for the natives), then fetched
// by one Java thread through getChatInfoArray, the main thread dropping the fetched entries.
int catchUp(int count) {
    HVRChatController* chat = HVRChatController::getInstance();
    // The index is static and carries on from earlier runs, so the start is noted here and the
    // arrays of this run are counted from it.
    const int first = ChatServiceTarvel::m_curSendChatIndex;
    for (int start = 0; start < count; start += HVRChatController::kHandOverBatch) {
        Array* part = Array::create();
        // The second bound lets the last array be short: 45 messages would go out as 20, 20 and 5.
        for (int i = start; i < count && i < start + HVRChatController::kHandOverBatch; ++i) {
            HVRChatInfo record;
            record.senderUid = "2000000" + std::to_string(i % 97);
            record.senderName = "Player " + std::to_string(i % 97);
            record.msg = "Meet at the gate in " + std::to_string(i % 60) + " minutes";
            record.seqId = i + 1;
            record.time = 1700000000 + i;
            part->addObject(HVRChatMailInfo::create(record, false));
        }
        chat->notifyChatMsgToAndroid(part);
    }
    const int arrays = ChatServiceTarvel::m_curSendChatIndex - first;
    JniMethodInfo info;
    // Stays -1 when the Java class or method is not found, which then shows in the "read" counter.
    int read = -1;
    if (JniHelper::getStaticMethodInfo(info, "com/fernwick/chatservice/host/GameHostTest", "fetchMessages",
                                       "(IILjava/lang/String;)I")) {
        jstring source = info.env->NewStringUTF("0");
        read = info.env->CallStaticIntMethod(info.classID, info.methodID, first, arrays, source);
        // Checked straight after the call, since most JNI calls are not allowed while an exception
        // is pending.
        JniHelper::checkException(info.env);
        // This code is not called from Java, so no return to Java frees the local references, and
        // they would pile up over the iterations.
        info.env->DeleteLocalRef(source);
        info.env->DeleteLocalRef(info.classID);
    }
    // No director step runs in this benchmark, so work queued for the main thread has to be run by
    // hand before the next catch-up.
    Director::getInstance()->getScheduler()->drainMainThreadFunctions();
    AutoreleasePool::getInstance()->clear();
    jvmbench::forgetHostRecord();
    return read;
}

}  // namespace

// A catch-up of 1,000 kingdom messages handed to the Java chat in arrays of 20 and fetched
// through getChatInfoArray from a Java thread, beside 200 messages the same way.
static void BM_ChatHandOverFetch(benchmark::State& state) {
    HVRGlobalData::shared()->setWorldTime(1700000000, 0);
    ChatServiceTarvel::enableNativeChat = true;
    const int count = smoke::sized(1000, 100);
    int read = 0;
    // Only the full run sets `read`; the result of the smaller one is just kept from being
    // optimised away.
    paired::run(
        state, [&] { read = catchUp(count); }, [&] { benchmark::DoNotOptimize(catchUp(count / 5)); },
        "fifth_ms");
    state.counters["read"] = read;
    state.SetItemsProcessed(state.iterations() * count);
    HVRChatController::purgeData();
}
BENCHMARK(BM_ChatHandOverFetch)->UseManualTime()->Unit(benchmark::kMicrosecond);
// Five times the messages should cost about five times as much, so 5.5 leaves a tenth for costs
// that grow faster than the count.
HVR_BENCH_ROW("BM_ChatHandOverFetch",
              "1,000 kingdom messages handed to the Java chat in arrays of 20 and fetched through "
              "getChatInfoArray from a Java thread",
              "200 messages the same way",
              "fifth_ms",
              "ratio <= 5.5");
