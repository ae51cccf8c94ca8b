/*
 * Measures the one-second tick of a month card row against the least work that shows the same
 * thing: formatting the seconds left and setting a label. The card is built from text fields,
 * registered in the global data and given to the row, and both halves then read the same reset
 * time and write to the same label. The row and card live in an inner block so that they are
 * released before the director ends.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchClient.h"
#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRTextHelpers.h"
#include "Goals.h"
#include "Paired.h"
#include "RunFolder.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMonthCardInfo.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/activity/ExcitingMonthCardCell.h"

using namespace engine;

namespace {

// Each half loops this often per sample, so the reported time is for 1,000 ticks, not for one.
constexpr int kTicks = 1000;

// The events hub's month card row of an owned card whose reward of today is taken, the reset
// two hours ahead: its one-second tick counts down.
void BM_MonthCardRowTick(benchmark::State& state) {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-events-hub-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    {
        HVRGlobalData* data = HVRGlobalData::shared();
        Dictionary* fields = Dictionary::create();
        for (const auto& [key, value] : {std::pair<const char*, const char*>{"itemId", "9001"}, {"available", "1"},
                                         {"accepted", "1"}, {"times", "3"}, {"count", "30"}})
            fields->setObject(String::create(value), key);
        HVRSafeObject<HVRMonthCardInfo> card(HVRMonthCardInfo::create(fields));
        // The table gets the bare pointer while the safe object holds the card; the table is
        // emptied below before that holder goes.
        data->monthCards["9001"] = card.get();
        data->tomorrowTime = data->getTimeStamp() + 7200;
        HVRSafeObject<ExcitingMonthCardCell> row(ExcitingMonthCardCell::create(1, card.get()));
        HVRLabel* label = row->getBtnLabel();
        paired::run(
            state,
            [&] {
                // The calls follow each other without waiting, so neighbouring ticks can meet the
                // same number of seconds left.
                for (int i = 0; i < kTicks; ++i) row->onGameTick(1);
                AutoreleasePool::getInstance()->clear();
            },
            [&] {
                for (int i = 0; i < kTicks; ++i) {
                    // Computed anew in each pass, as the clock moves on during the run.
                    const int left = static_cast<int>(data->tomorrowTime) - data->getTimeStamp();
                    label->setString(CC_SECTOA(left));
                }
                AutoreleasePool::getInstance()->clear();
            },
            "sectoa_set_string_ms");
        // 1 means the card's accepted mark survived the run; 0 would mean the measured ticks were
        // no longer those of a waiting card.
        state.counters["still_waiting"] = card->getAccepted() ? 1 : 0;
        data->monthCards.clear();
    }
    Director::getInstance()->end();
    leaveBenchFolder(writable);
}
BENCHMARK(BM_MonthCardRowTick)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_MonthCardRowTick", "1,000 ticks of the events hub's month card row counting down to the reset",
              "CC_SECTOA of the seconds left and one setString of the button's label", "sectoa_set_string_ms",
              "ratio < 2");

}  // namespace
