/*
 * Times two quest controllers working on generated data: the daily list's sort order and the
 * applying of an achievement list. `loadItems` puts the item specs into the local controller's
 * database as XML, and `progress` makes the server-like records whose ids match them. The specs
 * are loaded before the records reach a controller. Each benchmark pairs the controller's work
 * with a plain standard-library version of the same job, checks the size of the result, then
 * purges the controller and runs a frame.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRXMLParser.h"
#include "Goals.h"
#include "Paired.h"
#include "Smoke.h"
#include "controller/HVRAchievementController.h"
#include "controller/HVRDailyActiveController.h"
#include "controller/HVRLocalController.h"
#include "model/HVRAchievementInfo.h"

using namespace engine;

namespace {

// `count` database items of a group: daily tasks with points, or achievements in series of five.
void loadItems(const char* group, int count) {
    // The ids are the group name followed by the index, and the records must use the same form to
    // match. Item 7 of "achieve" becomes id "achieve7" with point 1, accept1 1, series "s1" and
    // level 3, since 7 / 5 is 1 and 7 % 5 + 1 is 3.
    std::string xml = std::string("<Database><Group name=\"") + group + "\">";
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        xml += "<ItemSpec id=\"" + std::string(group) + n + "\" point=\"" + std::to_string(i % 7 + 1) +
               "\" show=\"1\" accept1=\"" + std::to_string(i % 3) + "\" series=\"s" + std::to_string(i / 5) +
               "\" level=\"" + std::to_string(i % 5 + 1) + "\" para1=\"10\"/>";
    }
    xml += "</Group></Database>";
    HVRLocalController::shared()->DBXMLManager()->initWithText(xml);
}

// All values are stored as text, and `times` goes in twice, as "times" and as "num". The state is
// "2" once `times` reaches `total`: 4 of 4 gives "2", 3 of 4 gives "0".
Dictionary* progress(const std::string& id, int times, int total) {
    Dictionary* record = Dictionary::create();
    record->setObject(String::create(id), "id");
    record->setObject(String::create(std::to_string(times)), "times");
    record->setObject(String::create(std::to_string(total)), "totalTimes");
    record->setObject(String::create(std::to_string(times)), "num");
    record->setObject(String::create(times >= total ? "2" : "0"), "state");
    return record;
}

// The daily list's display order over `count` tasks, beside a stable sort of as many plain
// records by ratio (the anchor).
void BM_DailySortItemArr(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    loadItems("daily_quest", count);
    HVRDailyActiveController* daily = HVRDailyActiveController::shared();
    Array* records = Array::create();
    // Progress cycles through 0 to 4 of 4, so the ratios are 0, 0.25, 0.5, 0.75 and 1 and the sort
    // meets many ties.
    for (int i = 0; i < count; ++i) records->addObject(progress("daily_quest" + std::to_string(i), i % 5, 4));
    daily->initItemInfo(records);
    struct Plain {
        std::string id;
        int times, totalTimes;
    };
    std::vector<Plain> plain;
    for (int i = 0; i < count; ++i) plain.push_back({"daily_quest" + std::to_string(i), i % 5, 4});
    size_t listed = 0;
    paired::run(
        state,
        [&] {
            std::vector<std::string> ids = daily->getSortItemArr();
            listed = ids.size();
            benchmark::DoNotOptimize(ids.data());
        },
        [&] {
            // A fresh copy gives each pass the same unsorted input; sorting `plain` itself would
            // hand later passes a vector already in order.
            std::vector<Plain> copy = plain;
            std::stable_sort(copy.begin(), copy.end(), [](const Plain& a, const Plain& b) {
                // The cast keeps the fraction: as integers, 3 / 4 and 1 / 4 would both be 0.
                // Larger ratios come first, and equal ones keep their original order because the
                // sort is stable.
                return static_cast<float>(a.times) / a.totalTimes > static_cast<float>(b.times) / b.totalTimes;
            });
            benchmark::DoNotOptimize(copy.data());
        },
        "stable_sort_ms");
    if (listed != static_cast<size_t>(count)) state.SkipWithError("the tasks were not listed");
    HVRDailyActiveController::purge();
    Director::getInstance()->mainLoop(0);  // the autoreleased texts go
}
BENCHMARK(BM_DailySortItemArr)->Arg(smoke::sized(200, 20))->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_DailySortItemArr/200", "the daily list's display order over 200 tasks",
              "a `std::stable_sort` of 200 plain records by ratio", "stable_sort_ms", "ratio <= 3");

// An "achieve.ls" list applied to the achievement controller, beside building the same records
// into a `std::map` (the anchor).
void BM_AchievementList(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    loadItems("achieve", count);
    // Holds the array through the run, because both lambdas read it on each pass and an
    // autoreleased array would go at the next pool clear.
    HVRSafeObject<Array> records(Array::create());
    // Times run from 0 to 11 against a total of 10, so two records in twelve, those with 10 and
    // 11, are finished.
    for (int i = 0; i < count; ++i) records->addObject(progress("achieve" + std::to_string(i), i % 12, 10));
    HVRAchievementController* achievements = HVRAchievementController::getInstance();
    paired::run(
        state,
        [&] {
            // Starts each pass from an empty controller, so the list is built anew instead of
            // updated in place. `achievements` is used right after, so the purge must leave that
            // instance alive.
            HVRAchievementController::purgeData();
            achievements->updateAchievement(records.get());
            benchmark::DoNotOptimize(achievements->getSeries().size());
        },
        [&] {
            std::map<std::string, HVRAchievementInfo> built;
            for (Ref* element : *records) {
                auto* record = static_cast<Dictionary*>(element);
                // The unchecked casts rely on `progress` having made the records: dictionaries
                // whose "id" is a string. The reference stays valid while other entries are added,
                // as map nodes do not move.
                HVRAchievementInfo& entry = built[static_cast<String*>(record->objectForKey("id"))->getString()];
                entry.initData(static_cast<String*>(record->objectForKey("id"))->getString());
                entry.updateData(record);
            }
            benchmark::DoNotOptimize(built.size());
        },
        "map_ms");
    // Five items share a series, so this rounds up: 500 items make 504 / 5 = 100 series, and 25
    // make 29 / 5 = 5.
    if (achievements->getSeries().size() != static_cast<size_t>((count + 4) / 5))
        state.SkipWithError("the series were not held");
    HVRAchievementController::purgeData();
    Director::getInstance()->mainLoop(0);  // the autoreleased texts go
}
BENCHMARK(BM_AchievementList)->Arg(smoke::sized(500, 25))->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_AchievementList/500", "an \"achieve.ls\" list of 500 records applied to the achievement controller",
              "the same records built into a `std::map`", "map_ms", "ratio <= 2");

}  // namespace
