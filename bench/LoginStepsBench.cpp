#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "../tests/fuzz/JsonToDict.h"
#include "Engine.h"
#include "Smoke.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRNetController.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"

using namespace engine;

namespace {

const std::string kFixture = std::string(HVR_FIXTURES_DIR) + "/login/full.json";

// Appends `count` copies of the section's first entry, each with its own id under `idKey`.
void scale(Dictionary* data, const std::string& section, const std::string& idKey, int count) {
    Array* list = dynamic_cast<Array*>(data->objectForKey(section));
    Dictionary* model = list && list->count() > 0 ? dynamic_cast<Dictionary*>(list->objectAtIndex(0)) : nullptr;
    if (!model) return;
    Array* scaled = Array::create();
    for (int i = 0; i < count; ++i) {
        Dictionary* entry = Dictionary::create();
        for (const Dictionary::Entry& e : *model) entry->setObject(e.second, e.first);
        entry->setObject(String::create(section + "-" + std::to_string(i)), idKey);
        scaled->addObject(entry);
    }
    data->setObject(scaled, section);
}

// The full login data set of a large account: 500 mails, 42 buildings, 100 queues, 300 items.
Dictionary* largeAccount() {
    std::ifstream in(kFixture);
    std::stringstream text;
    text << in.rdbuf();
    auto* data = dynamic_cast<Dictionary*>(jsonToValue(nlohmann::json::parse(text.str())));
    if (!data) return nullptr;
    scale(data, "mails", "uid", 500);
    scale(data, "building", "pos", 42);
    scale(data, "queue", "uuid", 100);
    scale(data, "items", "uuid", 300);
    return data;
}

// Fresh game data and the large account's data set; false (and the run marked) without the fixture.
bool prepare(benchmark::State& state, HVRSafeObject<Dictionary>& data) {
    HVRClock::setDeviceTime(1700000000);
    HVRGlobalData::purgeData();
    HVRNetController::purgeShared();
    HVRNetController::shared();
    data = largeAccount();
    if (!data) state.SkipWithError("login fixture missing");
    return data.get() != nullptr;
}

// Between timed rounds: drops the queued requests and the autoreleased objects.
void tidy(benchmark::State& state) {
    state.PauseTiming();
    HVRNetController::purgeShared();
    HVRNetController::shared();
    AutoreleasePool::getInstance()->clear();
    state.ResumeTiming();
}

void BM_LoginStep(benchmark::State& state) {
    HVRSafeObject<Dictionary> data;
    if (!prepare(state, data)) return;
    const int step = static_cast<int>(state.range(0));
    HVRCommonUtils::resetData(data.get());
    for (int s = 1; s < step; ++s) HVRCommonUtils::initOperation(s, data.get());
    int round = 0;
    for (auto _ : state) {
        HVRCommonUtils::initOperation(step, data.get());
        // Sent requests and the frame's autoreleased objects would pile up across rounds.
        if (++round % 16 == 0 || step == 44) tidy(state);
    }
    HVRCommonUtils::finishLoginLoad();
    AutoreleasePool::getInstance()->clear();
}
BENCHMARK(BM_LoginStep)
    ->DenseRange(1, 46)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(smoke::sized(0.05, 0.000001))
    ->Repetitions(smoke::sized(5, 1))
    ->ReportAggregatesOnly(true);

void BM_LoginReplyRoad(benchmark::State& state) {
    HVRSafeObject<Dictionary> data;
    if (!prepare(state, data)) return;
    for (auto _ : state) {
        HVRCommonUtils::parseData(data.get());
        tidy(state);
    }
}
BENCHMARK(BM_LoginReplyRoad)->Unit(benchmark::kMillisecond)->Repetitions(smoke::sized(5, 1))->ReportAggregatesOnly(true);

}  // namespace
