#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRSafeObject.h"
#include "Goals.h"
#include "Paired.h"
#include "command/PushBase.h"
#include "controller/HVRArmyController.h"
#include "model/HVRGlobalData.h"

using namespace engine;

namespace {

constexpr int kTroopTypes = 40;

class TroopListener : public Ref {
public:
    void onEvent(Ref*) { ++calls; }
    long calls = 0;
};

std::string typeId(int i) { return std::to_string(107001 + (i / 8) * 100 + i % 8); }

// An "army.info" push of 40 soldier types with their free and marching counts (texts, as the
// Java side hands them over) and the lord's state.
Dictionary* armyInfo() {
    Array* soldiers = Array::create();
    for (int i = 0; i < kTroopTypes; ++i) {
        Dictionary* soldier = Dictionary::create();
        soldier->setObject(String::create(typeId(i)), "id");
        soldier->setObject(String::create(std::to_string(1000 + i)), "free");
        soldier->setObject(String::create(std::to_string(i)), "march");
        soldiers->addObject(soldier);
    }
    Dictionary* params = Dictionary::create();
    params->setObject(soldiers, "soldiers");
    params->setObject(Array::create(), "fort");
    params->setObject(String::create("1"), "leaderState");
    Dictionary* message = Dictionary::create();
    message->setObject(String::create("army.info"), "cmd");
    message->setObject(params, "params");
    return message;
}

// The push through the dispatcher: each soldier's counts into its record of 40, two posts per
// soldier to the city's observers (four views of the troop counts). Anchor: the same counts
// parsed from the same dictionaries into a plain map of 40 types, no dispatch and no posts.
void BM_ArmyInfoPush(benchmark::State& state) {
    HVRGlobalData::purgeData();
    HVRGlobalData* data = HVRGlobalData::shared();
    data->initFinished = true;
    data->playerInfo.uid = "me";
    for (int i = 0; i < kTroopTypes; ++i) data->soldiers[typeId(i)].id = typeId(i);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    std::vector<std::unique_ptr<TroopListener>> views;
    for (int i = 0; i < 4; ++i) {
        views.push_back(std::make_unique<TroopListener>());
        centre->addObserver(views.back().get(), &TroopListener::onEvent, notice::kArmyNumChange);
        centre->addObserver(views.back().get(), &TroopListener::onEvent, notice::kTroopsChange);
    }
    HVRSafeObject<Dictionary> message = armyInfo();
    std::map<std::string, std::pair<int, int>> plain;
    for (int i = 0; i < kTroopTypes; ++i) plain[typeId(i)];
    Array* list = static_cast<Array*>(static_cast<Dictionary*>(message->objectForKey("params"))->objectForKey("soldiers"));

    auto figure = [&] { PushBase::handleResponse(message.get()); };
    auto anchor = [&] {
        for (Ref* item : *list) {
            auto* soldier = static_cast<Dictionary*>(item);
            auto it = plain.find(soldier->valueForKey("id")->getString());
            if (it == plain.end()) continue;
            it->second.first = std::atoi(soldier->valueForKey("free")->getString().c_str());
            it->second.second = std::atoi(soldier->valueForKey("march")->getString().c_str());
        }
        benchmark::DoNotOptimize(plain);
    };
    // Once before the timing: the counts reach the records and the views hear of them.
    figure();
    const HVRArmyInfo& last = data->soldiers[typeId(kTroopTypes - 1)];
    if (last.free != 1000 + kTroopTypes - 1 || last.march != kTroopTypes - 1 || views[0]->calls == 0) {
        state.SkipWithError("the push did not reach the soldier records and their views");
        HVRNotificationCenter::purgeNotificationCenter();
        HVRArmyController::purgeData();
        HVRGlobalData::purgeData();
        return;
    }
    for (auto& view : views) view->calls = 0;
    paired::run(state, figure, anchor, "plain_map_ms");
    state.counters["types"] = static_cast<double>(data->soldiers.size());
    state.counters["observer_calls_per_push"] = static_cast<double>(views[0]->calls * 4) / static_cast<double>(state.iterations());
    HVRNotificationCenter::purgeNotificationCenter();
    HVRArmyController::purgeData();
    HVRGlobalData::purgeData();
}
BENCHMARK(BM_ArmyInfoPush)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_ArmyInfoPush",
              "an \"army.info\" push of 40 soldier types through the push dispatcher",
              "the same counts read into a plain map",
              "plain_map_ms",
              "time_us < 50");

}  // namespace
