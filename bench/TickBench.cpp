/*
 * Times the game controller's one-second tick with many running stamps and a fixed set of
 * observers. Old singletons are purged, stamps and observers are registered, and the loop then
 * calls the tick alone. The sums gathered by the observers are read at the end to keep their work
 * alive.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "Engine.h"
#include "Goals.h"
#include "controller/HVRGameController.h"
#include "model/HVRGlobalData.h"

using namespace engine;

namespace {

// Adds up the value passed to each call, so every notification leaves a result.
struct TickCounter : Ref {
    void onTick(Ref*, int left) { sum += left; }
    long sum = 0;
};

constexpr int kStamps = 10000;

}  // namespace

// One game tick over 10,000 running time stamps and 100 observers (goal: under 0.2 ms); the observers are spread over
// state.range(0) stamp types (100 types: each stamp tells one observer; 10 types: each tells ten).
static void BM_GameTick(benchmark::State& state) {
    Director::getInstance()->end();
    HVRGameController::purgeData();
    HVRGlobalData::purgeData();
    HVRGlobalData* data = HVRGlobalData::shared();
    data->setWorldTime(1'700'000'000, 0);
    const int types = static_cast<int>(state.range(0));
    // Every stamp ends 300,000,000 seconds after the world time set above, so none starts out
    // expired.
    for (int id = 0; id < kStamps; ++id) data->timeStamps[id] = TimeStamp{id % types, 2'000'000'000};

    HVRGameController* game = HVRGameController::getInstance();
    // Sized once and never grown, since the controller is given the addresses of its elements; the
    // controller is purged before the vector goes away.
    std::vector<TickCounter> observers(100);
    for (size_t i = 0; i < observers.size(); ++i)
        game->addTimeObserver(static_cast<int>(i) % types, &observers[i], timetick_selector(TickCounter::onTick),
                              nullptr, nullptr, nullptr);

    for (auto _ : state) game->onTime(1.0f);

    long total = 0;
    for (const TickCounter& observer : observers) total += observer.sum;
    benchmark::DoNotOptimize(total);
    state.SetItemsProcessed(state.iterations() * kStamps);
    HVRGameController::purgeData();
    HVRGlobalData::purgeData();
    Director::getInstance()->end();
}
BENCHMARK(BM_GameTick)->Arg(100)->Arg(10)->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_GameTick/100",
              "the one-second tick over 10,000 time stamps and 100 observers",
              "",
              "",
              "time_ms < 0.2");
HVR_BENCH_ROW("BM_GameTick/10", "the same, ten observers a stamp type");
