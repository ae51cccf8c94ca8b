#include "cityscene/CitySceneFixture.h"
#include "scene/building/HVRWall.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;

namespace {

class WallTest : public CitySceneTest {
protected:
    static constexpr double kServerNow = 1700000000000.0;  ///< world-map clock, milliseconds

    void SetUp() override {
        CitySceneTest::SetUp();
        HVRWorldController::getInstance()->resetTime(kServerNow);
        putBuilding(419000, 1, 3, "walls").para2 = 100;  // the cap
        data()->gridType = 2;
        data()->worldConfig.fire1Values[0] = 3600;  // one point a second
    }
};

TEST_F(WallTest, BurnedDefenceFollowsTheReceiptAndTheFiresEnd) {
    struct Case {
        double now, received, fireEnd;
        int burned;
    };
    for (const Case& c : {Case{10000, 0, 20000, 10}, Case{30000, 0, 20000, 20}, Case{30000, 20000, 20000, 0},
                          Case{30000, 25000, 20000, 0}, Case{1000, 5000, 20000, 0}, Case{1e300, 0, 1e300, 2147483647}})
        EXPECT_EQ(HVRWall::burnedDefence(c.now, c.received, c.fireEnd, 3600), c.burned)
            << c.now << " " << c.received << " " << c.fireEnd;
}

TEST_F(WallTest, OneBelowTheCapBurnsOnceAndAtTheCapReturnsToDefault) {
    HVRWall* wall = HVRWall::create();
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->getLayoutName(), "wall_1_1");
    EXPECT_EQ(HVRWall::defenceCap(), 100);

    data()->cityDefValue = 99;
    wall->onEnterFrame(1);
    wall->onEnterFrame(1);
    EXPECT_EQ(wall->getFireState(), 1);
    EXPECT_EQ(wall->getTimelinesRun(), (std::vector<std::string>{"Fire"}));
    ASSERT_NE(wall->getFireTouchNode(), nullptr);
    EXPECT_TRUE(wall->getFireTouchNode()->isVisible());

    data()->cityDefValue = 100;
    wall->onEnterFrame(1);
    EXPECT_EQ(wall->getFireState(), 0);
    EXPECT_EQ(wall->getTimelinesRun(), (std::vector<std::string>{"Fire", "Default"}));
    EXPECT_FALSE(wall->getFireTouchNode()->isVisible());
}

TEST_F(WallTest, TheFireBurnsTheDefenceDownWhileItLasts) {
    HVRWall* wall = HVRWall::create();
    data()->cityDefValue = 130;
    data()->cityFireSyncTime = kServerNow - 20000;  // 20 s burned: 110 left
    data()->cityFireTime = kServerNow + 60000;
    wall->onEnterFrame(1);
    EXPECT_EQ(wall->getFireState(), 0);
    data()->cityFireSyncTime = kServerNow - 40000;  // 40 s burned: 90 left
    wall->onEnterFrame(1);
    EXPECT_EQ(wall->getFireState(), 1);
    // Burnt beyond the whole defence.
    HVRWall* ruined = HVRWall::create();
    data()->cityFireSyncTime = kServerNow - 400000;
    data()->cityFireTime = kServerNow;
    ruined->onEnterFrame(1);
    EXPECT_EQ(ruined->getFireState(), 1);
}

}  // namespace
