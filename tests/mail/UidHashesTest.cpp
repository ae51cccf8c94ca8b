#include <gtest/gtest.h>

#include <random>
#include <string>
#include <unordered_map>

#include "controller/UidHashes.h"

// Inserts (a uid again too), erases of held and unheld uids and look-ups, many of them in long
// probe runs of a small table: the table answers as a counted set of the uids does, and an erase
// never hides a uid held behind it.
TEST(UidHashesTest, HoldsAndForgetsAsACountedSetThroughGrowthAndErasesInLongRuns) {
    std::mt19937 random(11);
    UidHashes hashes;
    std::unordered_map<std::string, int> held;
    size_t total = 0;
    auto uidOf = [&](unsigned range) { return "m-" + std::to_string(random() % range); };
    for (int step = 0; step < 20000; ++step) {
        // A small range early keeps uids repeating; a wide one later grows the table.
        const unsigned range = step < 5000 ? 60 : 3000;
        const std::string uid = uidOf(range);
        switch (random() % 4) {
            case 0:
            case 1:
                hashes.insert(uid);
                ++held[uid];
                ++total;
                break;
            case 2:
                hashes.erase(uid);
                if (held[uid] > 0) {
                    --held[uid];
                    --total;
                }
                break;
            default: break;
        }
        ASSERT_EQ(hashes.mayHold(uid), held[uid] > 0) << uid << " at step " << step;
        ASSERT_EQ(hashes.size(), total);
    }
    for (const auto& [uid, count] : held) EXPECT_EQ(hashes.mayHold(uid), count > 0) << uid;
    for (auto& [uid, count] : held)
        for (; count > 0; --count) hashes.erase(uid);
    EXPECT_EQ(hashes.size(), 0u);
    for (const auto& entry : held) EXPECT_FALSE(hashes.mayHold(entry.first)) << entry.first;
    hashes.erase("never held");
    hashes.clear();
    EXPECT_FALSE(hashes.mayHold("m-1"));
}
