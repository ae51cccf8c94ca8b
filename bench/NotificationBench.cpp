/*
 * Times one post by name through the shared notification centre, which is given raw pointers to
 * listeners that a local vector owns.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Ext/HVRNotificationCenter.h"
#include "Goals.h"

namespace {

class Listener : public engine::Ref {
public:
    void onEvent(engine::Ref*) { ++calls; }
    long calls = 0;
};

}  // namespace

// One post reaching N observers of the name, beside as many observers of other names.
static void BM_PostToObservers(benchmark::State& state) {
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    const int count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<Listener>> listeners;
    for (int i = 0; i < count; ++i) {
        listeners.push_back(std::make_unique<Listener>());
        centre->addObserver(listeners.back().get(), &Listener::onEvent, "bench_event");
        centre->addObserver(listeners.back().get(), &Listener::onEvent, "other_event");
    }
    for (auto _ : state) centre->postNotification("bench_event");
    // With 1,000 listeners each post counts as 1,000 items, since nothing is posted under
    // other_event.
    state.SetItemsProcessed(state.iterations() * count);
    // Purged while the vector still owns the listeners, so they outlive the centre they were
    // registered with.
    HVRNotificationCenter::purgeNotificationCenter();
}
BENCHMARK(BM_PostToObservers)->Arg(1000);
HVR_BENCH_ROW("BM_PostToObservers/1000", "one notification posted to 1,000 observers");
