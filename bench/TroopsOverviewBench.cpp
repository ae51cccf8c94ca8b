/*
 * Times the counting behind the troops overview against a hand-written sum of the same data. The
 * fill function loads the shared game data with soldiers, traps and hospital entries, and hands
 * back the reinforcement armies, which are not part of that data and so travel as a separate
 * argument. Both timed sides receive these same two inputs, filled once before the timing. Each
 * result goes to DoNotOptimize, which keeps the compiler from dropping the work.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "Engine.h"
#include "model/HVRGlobalData.h"
#include "model/HVRYuanJunInfo.h"
#include "view/dialog/building/HVRTroopsDlg.h"
#include "Goals.h"
#include "Paired.h"

using namespace engine;

namespace {

constexpr int kTroopsRounds = 100;  ///< counts per timed pass, for a measurable pass

// 40 soldier types, 15 traps, 40 hospital entries and 20 reinforcement armies of 1 to 5 entries.
Array* fillTroopsOverviewData() {
    HVRGlobalData* data = HVRGlobalData::shared();
    // Emptied first, so that entries already in the shared data cannot add to the counts.
    data->soldiers.clear();
    data->forts.clear();
    data->treats.clear();
    for (int i = 0; i < 40; ++i) {
        const std::string id = std::to_string(107000 + i * 10);
        HVRArmyInfo& type = data->soldiers[id];
        type.id = id;
        // The divisors 3, 4 and 5 put the zeros in different places: type 1 has 101 free, 11
        // marching and 8 dead, while type 12 has none free or marching but 19 dead.
        type.free = i % 3 ? 100 + i : 0;
        type.march = i % 4 ? 10 + i : 0;
        HVRTreatInfo& treat = data->treats[id];
        treat.id = id;
        treat.dead = i % 5 ? 7 + i : 0;
    }
    for (int i = 0; i < 15; ++i) {
        const std::string id = std::to_string(107900 + i);
        HVRArmyInfo& trap = data->forts[id];
        trap.id = id;
        trap.free = i % 2 ? 30 + i : 0;
    }
    Array* armies = Array::create();
    for (int i = 0; i < 20; ++i) {
        HVRYuanJunInfo* army = HVRYuanJunInfo::create();
        Array* soldiers = Array::create();
        // The bound is inclusive, so no army is empty: army 0 gets one entry, army 4 gets five,
        // and the 20 armies hold 60 together.
        for (int n = 0; n <= i % 5; ++n) soldiers->addObject(Dictionary::create());
        army->setSoldiers(soldiers);
        armies->addObject(army);
    }
    return armies;
}

// The same sums in a plain loop over the same maps.
int plainTroopSums(const HVRGlobalData& data, Array* armies) {
    int total = 0;
    // A count below zero adds nothing, here and in the loops below, so it cannot lower the total.
    for (const auto& entry : data.forts) total += entry.second.free > 0 ? entry.second.free : 0;
    for (const auto& entry : data.soldiers) {
        total += entry.second.free > 0 ? entry.second.free : 0;
        total += entry.second.march > 0 ? entry.second.march : 0;
    }
    // An army adds the number of its entries, not a troop count read from them; the entries made
    // above are empty dictionaries.
    for (Ref* object : *armies)
        if (auto* army = static_cast<HVRYuanJunInfo*>(object)) total += static_cast<int>(army->getSoldiers()->count());
    for (const auto& entry : data.treats) total += entry.second.dead > 0 ? entry.second.dead : 0;
    return total;
}

}  // namespace

// The troops overview's section counts (HVRTroopsDlg::collectCounts) beside a plain loop summing
// the same maps in the same run (counter "ratio"; goal within 3).
static void BM_TroopsOverviewCounts(benchmark::State& state) {
    Array* armies = fillTroopsOverviewData();
    armies->retain();
    const HVRGlobalData& data = *HVRGlobalData::shared();
    paired::run(
        state,
        [&] {
            for (int n = 0; n < kTroopsRounds; ++n) {
                HVRTroopCounts counts = HVRTroopsDlg::collectCounts(data, armies);
                benchmark::DoNotOptimize(counts);
            }
        },
        [&] {
            for (int n = 0; n < kTroopsRounds; ++n) {
                int sums = plainTroopSums(data, armies);
                benchmark::DoNotOptimize(sums);
            }
        });
    armies->release();
}
BENCHMARK(BM_TroopsOverviewCounts)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_TroopsOverviewCounts",
              "the troops overview's section counts, 100 times",
              "a plain loop summing the same maps",
              "plain_loop_ms",
              "ratio <= 3");
