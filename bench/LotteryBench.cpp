/*
 * Times the reading of a login's lottery state against a bare split of the same texts. fullState
 * builds the login dictionary once, the shared controller parses it in each figure round, and
 * splitAll does the anchor's work on three of its fields. The controller outlives a run, so the
 * benchmark purges it before the setup and on both ways out. One parse runs ahead of the timing,
 * so the timed rounds meet a layout that is already stored.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Goals.h"
#include "Paired.h"
#include "controller/HVRLotteryController.h"

using namespace engine;

namespace {

// The fields normal, lotteryInfo and rewards repeat, character for character, the texts the anchor
// splits. Change one in both places, or the two sides stop doing the same work.
Dictionary* fullState() {
    Dictionary* lottery = Dictionary::create();
    const std::pair<const char*, const char*> fields[] = {
        {"type", "2"},
        {"times1", "14"},
        {"times2", "8"},
        {"updatetime", "1700040000000"},
        {"normal", "0:50000|1:30000|2:20000|3:60000|4:10000|5:200|12:20|13:50|200001:3"},
        {"lotteryInfo", "0:1000|13:5|200:1|200001:2|3:500|12:10|203:1|5:20|2:700"},
        {"rewards", "0:1000:4|13:5:0|200:1:8|200001:2:1|3:500:3|12:10:6|203:1:2|5:20:7"},
    };
    for (const auto& [key, value] : fields) lottery->setObject(String::create(value), key);
    return lottery;
}

std::vector<std::vector<std::string>> splitAll(const std::string& text) {
    std::vector<std::vector<std::string>> entries;
    size_t start = 0;
    // The test is <= so that a text ending in '|' still yields its last, empty entry; an empty
    // text gives one entry with one empty part.
    while (start <= text.size()) {
        size_t end = text.find('|', start);
        if (end == std::string::npos) end = text.size();
        std::vector<std::string> parts;
        size_t at = start;
        while (true) {
            const size_t colon = text.find(':', at);
            // The search runs over the whole text and may hit a colon of a later entry. In
            // "0:50000|1:30000" the first entry ends at 7; from 2 the next colon is at 9, past
            // that end, so "50000" closes the entry.
            if (colon == std::string::npos || colon > end) {
                parts.push_back(text.substr(at, end - at));
                break;
            }
            parts.push_back(text.substr(at, colon - at));
            at = colon + 1;
        }
        entries.push_back(std::move(parts));
        start = end + 1;
    }
    return entries;
}

// The login's lottery state of a board in play (twelve wheel cells, nine board slots, eight turned
// cards) read by the controller, the stored layout matched. Anchor: the same three texts split
// into vectors of code and count.
void BM_LotteryLoginState(benchmark::State& state) {
    HVRLotteryController::purgeData();
    HVRLotteryController* lottery = HVRLotteryController::shared();
    // Held for the whole run, since each figure round clears the autorelease pool.
    HVRSafeObject<Dictionary> login = fullState();
    lottery->parseLotteryData(login.get());  // stores the layout the later logins match
    const std::string normal = "0:50000|1:30000|2:20000|3:60000|4:10000|5:200|12:20|13:50|200001:3";
    const std::string board = "0:1000|13:5|200:1|200001:2|3:500|12:10|203:1|5:20|2:700";
    const std::string turned = "0:1000:4|13:5:0|200:1:8|200001:2:1|3:500:3|12:10:6|203:1:2|5:20:7";
    if (lottery->getLotteryReward()->count() != 12 || lottery->actInfo.rewardInfo.size() != 9 ||
        lottery->actInfo.reward2Map.size() != 8) {
        state.SkipWithError("the state was not read in full");
        HVRLotteryController::purgeData();
        return;
    }
    auto figure = [&] {
        lottery->parseLotteryData(login.get());
        benchmark::DoNotOptimize(lottery->actInfo.reward2Map);
        AutoreleasePool::getInstance()->clear();
    };
    auto anchor = [&] {
        auto cells = splitAll(normal);
        auto slots = splitAll(board);
        auto cards = splitAll(turned);
        benchmark::DoNotOptimize(cells);
        benchmark::DoNotOptimize(slots);
        benchmark::DoNotOptimize(cards);
    };
    paired::run(state, figure, anchor, "split_ms");
    HVRLotteryController::purgeData();
    AutoreleasePool::getInstance()->clear();
}
BENCHMARK(BM_LotteryLoginState)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_LotteryLoginState",
              "the login's lottery state read: 12 wheel cells, 9 board slots, 8 turned cards",
              "the same texts split into vectors",
              "split_ms",
              "ratio <= 2");

}  // namespace
