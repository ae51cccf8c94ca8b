/*
 * Builds march records by hand or from server-style JSON and compares the leg clock, colours,
 * gathering end and travel times they yield with numbers worked out in advance. Records given to
 * readMarches land in the world controller and are looked up again by uuid with march(). Clock,
 * player data and troop speed are shared state, so a test sets the ones it depends on before it
 * reads a result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "controller/HVRTroopsController.h"
#include "model/HVRMarchInfo.h"
#include "world/WorldFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

class MarchRecordsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Written after the base set-up, so that it cannot overwrite them. Counted from k1, the
        // expected times below rest on k2 = 100, k4 = 50 and k5 = 2.
        data()->worldConfig.marchTimes = {1, 100, 0, 50, 2, 0};
    }
    // Tile numbers run along rows of 1201 and start at 1: (10, 20) is 10 + 20 * 1201 + 1 = 24031.
    static int index(int x, int y) { return x + y * 1201 + 1; }
};

TEST_F(MarchRecordsTest, SegmentClock) {
    HVRMarchInfo* m = HVRMarchInfo::create();
    const double now = world()->getTime();
    m->startTime = now - 1500;
    m->endTime = now + 1500;
    // Of 3000 ms, 1500 have passed: the first leg is over and 500 ms of the second are gone, which
    // leaves 1500. At now - 600 just 900 had passed, still leg 0.
    m->segments = {1000, 2000};
    EXPECT_EQ(m->getCurrentLineIndex(now), 1);
    EXPECT_DOUBLE_EQ(m->getCurrentLineTimeLeft(now), 1500);
    EXPECT_DOUBLE_EQ(m->getCurrentLineTotalTime(now), 2000);
    EXPECT_EQ(m->getCurrentLineIndex(now - 600), 0);
    // Arrived: the first leg, one millisecond left.
    EXPECT_EQ(m->getCurrentLineIndex(now + 1500), 0);
    EXPECT_DOUBLE_EQ(m->getCurrentLineTimeLeft(now + 1500), 1.0);
    m->segments = {3000};
    EXPECT_DOUBLE_EQ(m->getCurrentLineTimeLeft(now), 1500);
    EXPECT_DOUBLE_EQ(m->getCurrentLineTotalTime(now), 3000);
}

TEST_F(MarchRecordsTest, ColoursStatusesAndGathering) {
    struct Case {
        int color;
        int r, g, b;
    };
    // The decimal number holds three digits per channel: 255000128 splits into 255, 000 and 128. A
    // group above 255 wraps to a byte, so 999 becomes 231, and the -1 left in the lowest group
    // becomes 255.
    for (const Case& c : {Case{255000128, 255, 0, 128}, Case{0, 0, 0, 0}, Case{999999999, 999 % 256, 999 % 256, 999 % 256},
                          Case{-1, 0, 0, 255}}) {
        HVRMarchInfo* m = HVRMarchInfo::create();
        m->color = c.color;
        const Color3B colour = m->getMarchColor();
        EXPECT_EQ(colour.r, c.r) << c.color;
        EXPECT_EQ(colour.g, c.g) << c.color;
        EXPECT_EQ(colour.b, c.b) << c.color;
    }
    const double now = world()->getTime();
    HVRMarchInfo* m = HVRMarchInfo::create(marchDict(
        {{"uuid", "g"}, {"oType", 0}, {"sType", 1}, {"q", 1000}, {"spd", 2}, {"sdt", now}, {"collected", 100},
         {"es", {{"501010", {{"st", now - 10}, {"et", now + 10}}}, {"501000", {{"st", now + 5}, {"et", now + 10}}}}}}));
    EXPECT_TRUE(m->isDelay(now));
    EXPECT_FALSE(m->isLightning(now));
    // 1000 units at 2 per second take 500 s, and the 100 already collected do not count. Once a
    // speed change is recorded, the rest is reckoned from it: (1000 - 100) / 2 = 450 s.
    EXPECT_DOUBLE_EQ(m->getDigEndTime(), now + 500000);
    m->speedChangeTime = now + 10;
    EXPECT_DOUBLE_EQ(m->getDigEndTime(), now + 10 + 450000);
    // No gathering speed: the stored end, never a division by 0.
    m->collectSpeed = 0;
    m->digEndTime = 77;
    EXPECT_DOUBLE_EQ(m->getDigEndTime(), 77);
}

TEST_F(MarchRecordsTest, MarchesFromTheServer) {
    readMarches(json::array({
        {{"uuid", "a"}, {"sp", 5}, {"dp", 9}, {"st", 1000}, {"et", 4000}, {"oType", 2}, {"o", "Z"},
         {"army", json::array({{{"armId", 3}, {"total", 40}, {"dead", 1}, {"mvp", "x"}}})},
         {"mt2", json::array({{{"mt", 1000}}, {{"mt", 2000}}})}},
        {{"uuid", "b"}, {"st", 0}, {"et", 10}, {"mt", 99}, {"oType", 2}},
        {{"sp", 5}, {"oType", 2}},                           // no uuid: left out
        {{"uuid", "c"}, {"army", "many"}, {"mt2", "fast"}, {"oType", 2}},  // neither an array
    }));
    ASSERT_NE(march("a"), nullptr);
    EXPECT_EQ(world()->marchs.size(), 3u);
    // March a sends no "mt", so its time is 4000 - 1000; b sends 99, which wins over 10 - 0.
    EXPECT_DOUBLE_EQ(march("a")->marchTime, 3000);
    EXPECT_DOUBLE_EQ(march("a")->rallyTime, -1);
    EXPECT_EQ(march("a")->segments, (std::vector<int>{1000, 2000}));
    // Soldiers answer to a number one above the "armId" sent, here 3 + 1. A number that was not
    // sent gives a total of 0.
    EXPECT_EQ(march("a")->getMarchSoldierInfo(4).total, 40);
    EXPECT_EQ(march("a")->getMarchSoldierInfo(4).mvp, "x");
    EXPECT_EQ(march("a")->leaderSoldiers.size(), 1u);
    EXPECT_EQ(march("a")->getMarchSoldierInfo(1).total, 0);
    EXPECT_DOUBLE_EQ(march("b")->marchTime, 99);
    EXPECT_TRUE(march("c")->marchSoldiers.empty());
    EXPECT_TRUE(march("c")->segments.empty());
    // The same uuid again: new fields, the old tag; a missing "army" keeps the soldiers.
    const int tag = march("a")->marchTag;
    EXPECT_NE(tag, 0);
    readMarches(json::array({{{"uuid", "a"}, {"dp", 10}, {"oType", 2}}}));
    EXPECT_EQ(march("a")->marchTag, tag);
    EXPECT_EQ(march("a")->endPointIndex, 10);
    EXPECT_EQ(march("a")->getMarchSoldierInfo(4).total, 40);
}

TEST_F(MarchRecordsTest, OwnStayingMarchesAreStationed) {
    data()->playerInfo.name = "Me";
    // Both marches have state 1, but their owner types differ. So s alone is entered at its tile,
    // gets the explore end 10 + 5 = 15 and counts as an own march.
    readMarches(json::array({{{"uuid", "s"}, {"dp", 700}, {"oType", 0}, {"sType", 1}, {"exploreSt", 10}, {"exploreTime", 5}},
                             {{"uuid", "t"}, {"dp", 701}, {"oType", 2}, {"sType", 1}, {"exploreSt", 10}}}));
    EXPECT_EQ(world()->stationedMarchTable.at(700), "s");
    EXPECT_EQ(world()->stationedMarchTable.count(701), 0u);
    EXPECT_DOUBLE_EQ(march("s")->exploreEnd, 15);
    EXPECT_DOUBLE_EQ(march("t")->exploreStart, 0) << "explore keys are read for own staying marches only";
    EXPECT_EQ(world()->getCurrentMarchCount(), 1);
}

TEST_F(MarchRecordsTest, RouteTimesSplitAtTheRelicGround) {
    // A tile takes k2 / speed = 100 / 10 = 10 s, and k5 doubles that on the middle leg.
    HVRTroopsController::getInstance()->marchSpeed = 10;
    // Legs of 74, 52 (inside, k5 = 2) and 74 tiles: 740 + 1040 + 740 seconds.
    EXPECT_DOUBLE_EQ(world()->getMarchTime(index(500, 600), index(700, 600), 0, 0, false, false), 2520000);
    // Far from the centre: one leg, no k5.
    EXPECT_DOUBLE_EQ(world()->getMarchTime(index(10, 10), index(10, 20), 0, 0, false, false), 100000);
    // A scout takes 10 x k4 seconds for 10 tiles whatever the troops' speed.
    for (int speed : {1, 10, 500}) {
        HVRTroopsController::getInstance()->marchSpeed = speed;
        EXPECT_DOUBLE_EQ(world()->getMarchTime(10, 0, 3, 1), 500000) << speed;
    }
}

TEST_F(MarchRecordsTest, MarchTimesAreAlwaysFinite) {
    // No troop speed and no soldier types; the speed effect far below -100 %.
    HVRTroopsController::getInstance()->marchSpeed = 0;
    data()->soldiers.clear();
    data()->effects[60] = -500;
    struct Case {
        double distance;
        int cityType, marchType;
    };
    // A distance of 0, below 0 or of 1e300 and a city type of 9 stand beside plain values, to
    // bring out a division by 0, an overflow or a negative time.
    for (const Case& c : {Case{10, 0, 0}, Case{10, 9, 0}, Case{10, 1, 5}, Case{0, 0, 0}, Case{-4, 3, 0}, Case{1e300, 0, 0}}) {
        const double t = world()->getMarchTime(c.distance, c.cityType, c.marchType, 1);
        EXPECT_TRUE(std::isfinite(t)) << c.distance;
        EXPECT_GE(t, 0) << c.distance;
    }
    data()->effects[60] = 0;
    const double t = world()->getMarchTime(10, 0, 0, 1);
    EXPECT_GT(t, 0) << "a default speed stands in for the missing one";
    EXPECT_DOUBLE_EQ(t, 10 * 100.0 / HVRWorldController::kDefaultSpeed * 1000);
}

}  // namespace
