/*
 * Measures what the scheduler adds to a director step when many callbacks are registered. They are
 * registered once before the timed loop, and each iteration then runs one step over them.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "Engine.h"
#include "Goals.h"
#include "Smoke.h"

using namespace engine;

// One director step with N per-frame callbacks (half per-frame updates, half interval timers).
static void BM_DirectorStepScheduledCallbacks(benchmark::State& state) {
    Director* director = Director::getInstance();
    director->end();
    Scheduler* scheduler = director->getScheduler();
    const int count = static_cast<int>(state.range(0));
    // The elements' addresses serve as distinct targets, so the vector is sized up front and never
    // grows.
    std::vector<int> targets(static_cast<size_t>(count));
    long calls = 0;
    for (int i = 0; i < count; ++i) {
        // Odd indexes become updates with priorities 0 to 6; even ones can share the key "tick"
        // because their targets differ.
        if (i % 2)
            scheduler->scheduleUpdate(&targets[static_cast<size_t>(i)], i % 7, false, [&calls](float) { ++calls; });
        else
            scheduler->schedule([&calls](float) { ++calls; }, &targets[static_cast<size_t>(i)], 0, false, "tick");
    }
    for (auto _ : state) director->mainLoop(1.0f / 48);
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(state.iterations() * count);
    director->end();
}
BENCHMARK(BM_DirectorStepScheduledCallbacks)->Arg(smoke::sized(10000, 500));
HVR_BENCH_ROW("BM_DirectorStepScheduledCallbacks/10000", "one director step with 10,000 scheduled callbacks");
