#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Ext/ChatService/KeyedRun.h"

namespace {

std::vector<std::pair<int, std::string>> entriesOf(const KeyedRun<std::string>& run) {
    return {run.begin(), run.end()};
}

std::vector<std::pair<int, std::string>> entriesOf(const std::map<int, std::string>& map) {
    return {map.begin(), map.end()};
}

}  // namespace

// Whatever order the keys come in (upwards, a restart below the held ones, a key again), the run
// holds, finds, replaces and erases as a std::map does, and keeps its entries in key order.
TEST(KeyedRunTest, HoldsFindsAndErasesAsAMapWhateverTheOrderOfTheKeys) {
    std::mt19937 random(7);
    KeyedRun<std::string> run;
    std::map<int, std::string> map;
    int next = 100;
    for (int step = 0; step < 5000; ++step) {
        const int what = static_cast<int>(random() % 10);
        int key = next;
        if (what < 5) {
            key = next++;  // upwards, the common case
        } else if (what == 5) {
            key = static_cast<int>(random() % 40);  // below every running key
        } else if (what == 6 && !map.empty()) {
            key = std::next(map.begin(), static_cast<long>(random() % map.size()))->first;  // held already
        } else if (what == 7) {
            const int gone = static_cast<int>(random() % (next + 1));
            ASSERT_EQ(run.erase(gone), map.erase(gone)) << gone;
            continue;
        } else if (what == 8 && !map.empty()) {
            ASSERT_EQ(run.front().first, map.begin()->first);
            if (step % 2)
                run.popFront();
            else
                ASSERT_EQ(run.erase(map.begin()->first), 1u);  // the oldest by its key
            map.erase(map.begin());
            continue;
        } else if (what == 9) {
            const int asked = static_cast<int>(random() % (next + 1));
            auto found = run.find(asked);
            ASSERT_EQ(found == run.end(), map.count(asked) == 0) << asked;
            if (found != run.end()) EXPECT_EQ(found->second, map.at(asked));
            ASSERT_EQ(run.count(asked), map.count(asked));
            continue;
        }
        const std::string value = "v" + std::to_string(step);
        if (step % 2)
            run.assign(key, value);
        else
            run[key] = value;
        map[key] = value;
    }
    EXPECT_EQ(entriesOf(run), entriesOf(map));
    ASSERT_EQ(run.size(), map.size());

    // Erasing by iterator hands back the next entry, as a loop over the run expects.
    for (auto at = run.begin(); at != run.end();) at = at->first % 2 ? run.erase(at) : std::next(at);
    for (auto at = map.begin(); at != map.end();) at = at->first % 2 ? map.erase(at) : std::next(at);
    EXPECT_EQ(entriesOf(run), entriesOf(map));
    run.clear();
    EXPECT_TRUE(run.empty());
    EXPECT_EQ(run.find(next - 1), run.end());
}
