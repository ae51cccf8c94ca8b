#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Goals.h"
#include "Paired.h"
#include "command/PushBase.h"
#include "controller/HVRAllianceManager.h"
#include "model/HVRAllianceEventInfo.h"
#include "model/HVRGlobalData.h"

using namespace engine;

namespace {

Dictionary* eventParams(int stamp) {
    Array* texts = Array::create();
    texts->addObject(String::create("Ann"));
    texts->addObject(String::create("Bob"));
    Dictionary* params = Dictionary::create();
    params->setObject(String::create(std::to_string(stamp)), "ct");
    params->setObject(String::create("2"), "t");
    params->setObject(texts, "p");
    return params;
}

// One new "push.al.event" through the dispatcher into a full event map (1,000 events, the
// announcement among them): parsed, stored, the oldest dropped, "msg_add_alliance_event" posted.
// Anchor: the same record parsed from the same dictionary into a plain map of 1,000 records by key,
// its first entry dropped. Both drain the frame's pool of what they made.
void BM_AllianceEventPush(benchmark::State& state) {
    HVRGlobalData::purgeData();
    HVRGlobalData::shared()->initFinished = true;
    // Alliance pushes pass only while the player is in an alliance.
    HVRGlobalData::shared()->playerInfo.setAllianceId("bench-alliance");
    HVRAllianceManager::purgeData();
    HVRAllianceManager* manager = HVRAllianceManager::getInstance();
    int stamp = 1600000000;
    while (manager->getEvents().size() < HVRAllianceManager::kMaxEvents) manager->putEvent(eventParams(++stamp));
    std::map<std::string, HVRSafeObject<HVRAllianceEventInfo>> plain;
    int plainStamp = 1600000000;
    while (plain.size() < HVRAllianceManager::kMaxEvents) {
        HVRAllianceEventInfo* event = HVRAllianceEventInfo::create();
        event->parse(eventParams(++plainStamp));
        plain[std::to_string(plainStamp)] = event;
    }

    HVRSafeObject<Dictionary> params = eventParams(stamp);
    HVRSafeObject<Dictionary> message = Dictionary::create();
    message->setObject(String::create("push.al.event"), "cmd");
    message->setObject(params.get(), "params");
    HVRSafeObject<Dictionary> plainParams = eventParams(plainStamp);

    auto figure = [&] {
        params->setObject(String::create(std::to_string(++stamp)), "ct");
        PushBase::handleResponse(message.get());
        AutoreleasePool::getInstance()->clear();
    };
    auto anchor = [&] {
        plainParams->setObject(String::create(std::to_string(++plainStamp)), "ct");
        HVRAllianceEventInfo* event = HVRAllianceEventInfo::create();
        event->parse(plainParams.get());
        plain[std::to_string(plainStamp)] = event;
        plain.erase(plain.begin());
        benchmark::DoNotOptimize(plain);
        AutoreleasePool::getInstance()->clear();
    };
    // Once before the timing: the push is stored and the oldest event goes.
    const std::string oldest = manager->getEvents().begin()->first;
    figure();
    if (!manager->getEvents().count(std::to_string(stamp)) || manager->getEvents().count(oldest) ||
        manager->getEvents().size() != HVRAllianceManager::kMaxEvents) {
        state.SkipWithError("the push was not stored in place of the oldest event");
        HVRAllianceManager::purgeData();
        HVRGlobalData::purgeData();
        return;
    }
    paired::run(state, figure, anchor, "plain_map_ms");
    state.counters["events"] = static_cast<double>(manager->getEvents().size());
    HVRAllianceManager::purgeData();
    HVRGlobalData::purgeData();
    AutoreleasePool::getInstance()->clear();
}
BENCHMARK(BM_AllianceEventPush)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_AllianceEventPush",
              "one \"push.al.event\" into a full map of 1,000 events, the oldest dropped",
              "a plain `std::map` insert and erase",
              "plain_map_ms",
              "time_us < 20");

}  // namespace
