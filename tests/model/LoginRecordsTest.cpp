/*
 * Checks the data that arrives with a login: resource amounts, mail counters, lottery reels, the
 * lord's fields and the end times of status effects. Each test feeds dictionaries of texts to a
 * record and compares its fields, mostly to pin down what missing, empty or out-of-range values
 * do. The last two tests write to the shared HVRGlobalData object, so they set or send each field
 * they check instead of relying on its initial value.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "model/HVRGlobalData.h"
#include "model/HVRLoginLotteryInfo.h"
#include "model/HVRMailCountObj.h"
#include "model/HVRResourceInfo.h"
#include "model/RecordsFixture.h"

using namespace engine;

namespace {

using LoginRecordsTest = RecordsTest;

// The login data set gives every amount ("resource", a missing one is 0); a reply or push only
// the amounts it carries as non-empty text.
TEST_F(LoginRecordsTest, ResourcesAtLoginSetEveryAmountAnUpdateOnlyThoseSent) {
    struct Case {
        const char* name;
        Ref* value;  // null: the key is missing
        int atLogin;
        int afterUpdate;  // from an amount of 70
    } cases[] = {
        {"number", String::create("12"), 12, 12},
        {"missing", nullptr, 0, 70},
        {"empty text", String::create(""), 0, 70},
        {"dictionary", Dictionary::create(), 0, 70},
    };
    for (const Case& c : cases) {
        // Each key is sent alone, so the other six show what happens to amounts left out: the
        // constructor gives 0 and setResourceData keeps 70.
        for (const char* key : {"silver", "food", "wood", "iron", "stone", "chip", "diamond"}) {
            Dictionary* d = Dictionary::create();
            if (c.value) d->setObject(c.value, key);
            HVRResourceInfo login(d);
            HVRResourceInfo updated;
            // 70 differs from both 0 and the 12 that is sent, so kept, cleared and overwritten
            // amounts can be told apart.
            for (int* amount : {&updated.silver, &updated.food, &updated.wood, &updated.iron, &updated.stone,
                                &updated.chip, &updated.diamond})
                *amount = 70;
            updated.setResourceData(d);
            const std::vector<int> loginAmounts{login.silver, login.food, login.wood, login.iron,
                                                login.stone, login.chip, login.diamond};
            const std::vector<int> updatedAmounts{updated.silver, updated.food, updated.wood, updated.iron,
                                                  updated.stone, updated.chip, updated.diamond};
            // The index ties this list to the two amount vectors above, so all three need the same
            // order, and a new resource has to be added to each of them and to both loops.
            const std::vector<const char*> keys{"silver", "food", "wood", "iron", "stone", "chip", "diamond"};
            for (size_t i = 0; i < keys.size(); ++i) {
                const bool sent = std::string(keys[i]) == key;
                EXPECT_EQ(loginAmounts[i], sent ? c.atLogin : 0) << c.name << " " << key << " " << keys[i];
                EXPECT_EQ(updatedAmounts[i], sent ? c.afterUpdate : 70) << c.name << " " << key << " " << keys[i];
            }
        }
    }
}

TEST_F(LoginRecordsTest, MailCountsReadEachCounterFromItsOwnKey) {
    const std::vector<std::string> keys{"saveR", "perR", "sysR", "saveT", "sysT", "perT", "upR",
                                        "studioR", "studioT", "fightR", "fightT", "modR", "modT", "total"};
    Dictionary* d = Dictionary::create();
    // Counter i gets i + 1, from saveR = 1 to total = 14. No two are equal, so a counter read from
    // another's key fails.
    for (size_t i = 0; i < keys.size(); ++i) d->setObject(String::create(std::to_string(i + 1)), keys[i]);
    HVRMailCountObj c(d);
    EXPECT_EQ((std::vector<int>{c.saveR, c.perR, c.sysR, c.saveT, c.sysT, c.perT, c.upR, c.studioR, c.studioT,
                                c.fightR, c.fightT, c.modR, c.modT, c.total}),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    // A counter sent as an array reads as 0, just like one that was not sent.
    HVRMailCountObj empty(makeDict({{"saveR", makeArray({"3"})}}));
    EXPECT_EQ(empty.saveR, 0);
    EXPECT_EQ(empty.total, 0);
}

TEST_F(LoginRecordsTest, LotteryGradesStayInRangeForExtremeTypes) {
    // The grade is the type less 1. The subtraction must not overflow: the lowest int stays
    // INT_MIN instead of wrapping to INT_MAX. A text that is not a number counts as 0 and gives
    // -1.
    struct Case {
        const char* type;
        int grade;
    } cases[] = {{"1", 0}, {"0", -1}, {"-2147483648", INT_MIN}, {"2147483647", INT_MAX - 1}, {"x", -1}};
    for (const Case& c : cases) {
        HVRLoginLotteryInfo lottery;
        // Reel keys count from 1 and the arrays from 0, so "4" lands at index 3.
        lottery.update(makeDict({{"4", makeDict({{"type", c.type}})}}));
        EXPECT_EQ(lottery.grades[3], c.grade) << c.type;
        EXPECT_EQ(lottery.grades[0], -1) << c.type;  // reels without an entry stay
        EXPECT_EQ(lottery.amounts[3][0], -1) << c.type;
    }
    HVRLoginLotteryInfo none;
    // A null dictionary leaves the record as constructed, and newGenerals answers null with an
    // empty list, so the result can be looped over without a check.
    none.update(nullptr);
    EXPECT_EQ(none.grades[0], -1);
    EXPECT_EQ(none.totals[0], 0);
    EXPECT_EQ(HVRLoginLotteryInfo::newGenerals(nullptr)->count(), 0u);
}

// The lord's general draws are the general configuration's, the one field the midnight update resets.
TEST_F(LoginRecordsTest, LordGivesTheGeneralDrawsToTheGeneralConfiguration) {
    HVRGlobalData* data = HVRGlobalData::shared();
    // These two are preset to values that parseLord gets no key for, so any change to them would
    // show.
    data->feedCount = 4;
    data->levelUpReward = 9;
    data->parseLord(makeDict({{"singleRndGenFreeNum", "2"}, {"firstRndGenFlag", "0"}, {"energy", "55"},
                              {"lastAcceptEnergyTime", "99999999999999999"}}));
    EXPECT_EQ(data->generalConfig.singleRndGenFreeNum, 2);
    EXPECT_EQ(data->generalConfig.firstRndGenFlag, 0);
    EXPECT_EQ(data->energy, 55);
    EXPECT_EQ(data->lastAcceptEnergyTime, INT_MAX);  // out of range: the largest time, not a wrapped one
    EXPECT_EQ(data->feedCount, 4);                    // optional keys keep their fields
    EXPECT_EQ(data->levelUpReward, 9);
}

TEST_F(LoginRecordsTest, HugeStatusEndTimesStayOnTheWorldClock) {
    HVRGlobalData* data = HVRGlobalData::shared();
    data->parseEffectStates(makeDict({{"7", "1e300"}, {"8", "-5000"}, {"9", "0"}}));
    // 1e300 does not fit an int64, so it counts as 9.2e18, just under the limit. The expected
    // value goes through changeTime as well, because the result depends on the world clock.
    EXPECT_DOUBLE_EQ(data->statusEndTimes.at(7), static_cast<double>(data->changeTime(static_cast<int64_t>(9.2e18))));
    EXPECT_GT(data->statusEndTimes.at(7), data->getWorldTime());
    // Only the unit changes, -5000 milliseconds to -5 seconds; times at or below 0 are not moved
    // to the world clock.
    EXPECT_DOUBLE_EQ(data->statusEndTimes.at(8), -5.0);  // as the server sent it
    EXPECT_DOUBLE_EQ(data->statusEndTimes.at(9), 0.0);
}

}  // namespace
