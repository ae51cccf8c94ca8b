#include <gtest/gtest.h>

#include "Ext/VipUtil.h"
#include "city/CityFixture.h"

using namespace engine;

namespace {

// The fixture's "vip" group: 7000 at 100 points, 7001 at 200, no 7002, 7003 at 500, 7004 at 900
// (four items: the walk looks at 7003 down to 7000).
class VipLevelTest : public CityTest {};

TEST_F(VipLevelTest, LevelFromPoints) {
    struct Case {
        int64_t points;
        int level;
    } cases[] = {{100, 1}, {199, 1}, {200, 2}, {499, 2}, {500, 4}, {900, 4}, {5000, 4}, {99, 0}, {-1, 0}};
    for (const Case& c : cases) EXPECT_EQ(VipUtil::getVipLevel(c.points), c.level) << c.points;
}

TEST_F(VipLevelTest, NoGroupIsLevelZero) {
    writeLocalTables(writableDir, nullptr, "<tables><Group id=\"goods\"><ItemSpec id=\"1\"/></Group></tables>");
    HVRLocalController::purge();
    ASSERT_NE(HVRLocalController::shared()->DBXMLManager(), nullptr);
    EXPECT_EQ(VipUtil::getVipLevel(1000), 0);
}

TEST_F(VipLevelTest, EffectValueWhileTheVipRuns) {
    HVRPlayerInfo& player = data()->playerInfo;
    EXPECT_EQ(VipUtil::getVipItemValueByKey("7001", "speedup"), 0);  // the table is not filled yet
    player.updateVipEffect(true);
    player.vipPoints = 250;
    player.vipEndTime = kNow + 60;
    EXPECT_EQ(VipUtil::getCurVipValueByKey("speedup"), 10);
    EXPECT_EQ(VipUtil::getCurVipValueByKey("troop"), 0);  // the level's item lacks it
    EXPECT_EQ(VipUtil::getVipItemValueByKey("7000", "troop"), 1);
    EXPECT_EQ(VipUtil::getVipItemValueByKey("07000", "troop"), 0);

    player.vipEndTime = kNow;  // the effect ends at the end time itself
    EXPECT_EQ(VipUtil::getCurVipValueByKey("speedup"), 0);
    player.vipEndTime = kNow + 60;
    player.vipPoints = 10;  // level 0: id 6999 is not in the table
    EXPECT_EQ(VipUtil::getCurVipValueByKey("speedup"), 0);

    // The building controller's free speed-up threshold: the VIP's value replaces the base; a new
    // VIP level shows only when forced (the display's VIP refresh); after the VIP time the base.
    HVRBuildingController* city = HVRBuildingController::getInstance();
    city->freeSpeedUpTime = 300;
    city->freeSpeedUpThreshold = 300;  // as the configuration step sets them
    player.vipPoints = 500;
    city->checkFreeTime(false);
    EXPECT_EQ(city->freeSpeedUpThreshold, 1800);
    player.vipPoints = 250;
    city->checkFreeTime(false);
    EXPECT_EQ(city->freeSpeedUpThreshold, 1800) << "not forced: kept";
    city->checkFreeTime(true);
    EXPECT_EQ(city->freeSpeedUpThreshold, 600);
    player.vipPoints = 10;  // a level without the value: forced, nothing changes
    city->checkFreeTime(true);
    EXPECT_EQ(city->freeSpeedUpThreshold, 600);
    player.vipEndTime = 0;
    city->checkFreeTime(false);
    EXPECT_EQ(city->freeSpeedUpThreshold, 300);
}

}  // namespace
