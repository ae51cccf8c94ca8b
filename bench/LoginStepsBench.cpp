#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "../tests/fuzz/JsonToDict.h"
#include "Engine.h"
#include "Goals.h"
#include "RunFolder.h"
#include "Smoke.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRMailController.h"
#include "controller/HVRNetController.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"

using namespace engine;

namespace {

const std::string kFixture = std::string(HVR_FIXTURES_DIR) + "/login/full.json";

// Appends `count` copies of the section's first entry, each with its own id under `idKey` (and
// its own number from `firstNumber` on under `numberKey`, where the game keys the records by one).
void scale(Dictionary* data, const std::string& section, const std::string& idKey, int count,
           const std::string& numberKey = std::string(), int firstNumber = 0) {
    Array* list = dynamic_cast<Array*>(data->objectForKey(section));
    Dictionary* model = list && list->count() > 0 ? dynamic_cast<Dictionary*>(list->objectAtIndex(0)) : nullptr;
    if (!model) return;
    Array* scaled = Array::create();
    for (int i = 0; i < count; ++i) {
        Dictionary* entry = Dictionary::create();
        for (const Dictionary::Entry& e : *model) entry->setObject(e.second, e.first);
        entry->setObject(String::create(section + "-" + std::to_string(i)), idKey);
        if (!numberKey.empty()) entry->setObject(String::create(std::to_string(firstNumber + i)), numberKey);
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
    scale(data, "building", "uuid", 42, "pos", 0);
    scale(data, "queue", "uuid", 100, "qid", 1000);
    scale(data, "items", "uuid", 300);
    return data;
}

// Fresh game data and the large account's data set; false (and the run marked) without the fixture.
bool prepare(benchmark::State& state, HVRSafeObject<Dictionary>& data) {
    // The steps write the key-value store: into a folder that is there, as on a device.
    useRunFolder();
    HVRClock::setDeviceTime(1700000000);
    HVRGlobalData::purgeData();
    HVRNetController::purgeShared();
    HVRNetController::shared();
    data = largeAccount();
    if (!data) state.SkipWithError("login fixture missing");
    return data.get() != nullptr;
}

// What the steps up to `step` read from the large account, as the game data holds it; empty when
// it holds all of it, else what is missing.
std::string missingAfter(int step) {
    const HVRGlobalData* game = HVRGlobalData::shared();
    if (step >= 15 && game->mails.size() != 500) return "the 500 mails";
    if (step >= 23 && game->queues.size() != 100) return "the 100 queues";
    if (step >= 25 && game->buildings.size() != 42) return "the 42 buildings";
    return std::string();
}

// Between timed rounds: drops the queued requests and the autoreleased objects.
void tidy(benchmark::State& state) {
    state.PauseTiming();
    HVRNetController::purgeShared();
    HVRNetController::shared();
    AutoreleasePool::getInstance()->clear();
    // What the frames would let go over time, let go here: no frame runs between the iterations.
    ReleaseQueue::getInstance()->drainAll();
    state.ResumeTiming();
}

void BM_LoginStep(benchmark::State& state) {
    HVRSafeObject<Dictionary> data;
    if (!prepare(state, data)) return;
    const int step = static_cast<int>(state.range(0));
    HVRCommonUtils::resetData(data.get());
    for (int s = 1; s < step; ++s) HVRCommonUtils::initOperation(s, data.get());
    // Once before the timing: the step reads what it should.
    HVRCommonUtils::initOperation(step, data.get());
    if (const std::string missing = missingAfter(step); !missing.empty()) {
        state.SkipWithError(("the steps did not read " + missing).c_str());
        HVRCommonUtils::finishLoginLoad();
        return;
    }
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
HVR_BENCH_ROW("BM_LoginStep/*", "one login step on the large account (the step's number after the name), repeated on the same data set");

void BM_LoginReplyRoad(benchmark::State& state) {
    HVRSafeObject<Dictionary> data;
    if (!prepare(state, data)) return;
    // Once before the timing: the road runs every step and ends its load (a road that finds a
    // load running does nothing).
    HVRCommonUtils::parseData(data.get());
    if (const std::string missing = missingAfter(46); !missing.empty() || HVRCommonUtils::isLoginDataLoading()) {
        state.SkipWithError(missing.empty() ? "the road left its load running"
                                            : ("the road did not read " + missing).c_str());
        return;
    }
    HVRNetController::purgeShared();
    HVRNetController::shared();
    AutoreleasePool::getInstance()->clear();
    for (auto _ : state) {
        HVRCommonUtils::parseData(data.get());
        tidy(state);
    }
}
BENCHMARK(BM_LoginReplyRoad)->Unit(benchmark::kMillisecond)->Repetitions(smoke::sized(5, 1))->ReportAggregatesOnly(true);
HVR_BENCH_ROW("BM_LoginReplyRoad",
              "the 46 login steps with their reset on the large account (500 mails, 42 buildings, 100 queues, 300 items), from a tree already built");

}  // namespace
