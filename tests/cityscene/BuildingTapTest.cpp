#include "cityscene/CitySceneFixture.h"
#include "scene/building/HVRBuildCCB.h"

using namespace engine;

namespace {

class BuildingTapTest : public CitySceneTest {};

TEST_F(BuildingTapTest, TheRingStaysOnTheWindow) {
    const Size window = Director::getInstance()->getWinSize();
    const float e = 456 * 0.5f / 2, c = 164 * 0.5f + 150;
    struct Case {
        float x, y;
        Vec2 target;
    };
    for (const Case& k : {Case{window.width / 2, window.height / 2, Vec2::ZERO}, Case{10, window.height / 2, Vec2(static_cast<int>(e), 0)},
                          Case{window.width - 1, window.height / 2, Vec2(static_cast<int>(window.width - e), 0)},
                          Case{window.width / 2, 10, Vec2(0, static_cast<int>(c))},
                          Case{window.width / 2, window.height - 1, Vec2(0, static_cast<int>(window.height - 150))}})
        EXPECT_EQ(HVRBuilding::IsNeedMove(k.x, k.y, 0.5f), k.target) << k.x << "," << k.y;
    // A ring wider than the window centres.
    EXPECT_EQ(HVRBuilding::IsNeedMove(window.width / 2, window.height / 2, 100).x,
              static_cast<float>(static_cast<int>(window.width / 2)));
}

TEST_F(BuildingTapTest, OnlyTheWatchTowerFollowsTheTowerState) {
    putBuilding(400000, 0, 5, "main");
    putBuilding(417000, 10, 1, "watch");
    putBuilding(418000, 11, 1, "tower");
    HVRBuildingScene* city = enterCity();
    HVRBuilding* watch = city->getBuildingNode(417000010);
    HVRBuilding* tower = city->getBuildingNode(418000011);
    ASSERT_NE(watch, nullptr);
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(city->getWatchTowerNode(), watch);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kShowTowerState, String::create("true"));
    EXPECT_TRUE(watch->followsTowerState());
    EXPECT_TRUE(watch->isTowerStateShown());
    EXPECT_FALSE(tower->followsTowerState());
    EXPECT_FALSE(tower->isTowerStateShown());
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kShowTowerState, String::create("false"));
    EXPECT_FALSE(watch->isTowerStateShown());
}

TEST_F(BuildingTapTest, AnUpgradeShowsItsSiteUntilItsTimeIsUpAndTheDigitsComeAgain) {
    putBuilding(400000, 0, 5, "main");
    HVRFunBuildInfo& farm = putBuilding(412000, 18, 1, "farm");
    farm.state = FUN_BUILD_UPGRADING;
    farm.updateTime = kNow + 30;
    HVRBuildingScene* city = enterCity();
    HVRBuilding* node = city->getBuildingNode(412000018);
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->isUping()) << "the pass gave the node its time";
    EXPECT_EQ(node->getSite()->getLayoutName(), "CityBuild_3_1");
    data()->buildings.at(412000018).level = 2;
    node->setTime(0, false);
    EXPECT_FALSE(node->isUping());
    EXPECT_EQ(node->getSite(), nullptr);
    ASSERT_EQ(node->getLevelDigits().size(), 1u);
    EXPECT_EQ(node->getLevelDigits()[0]->getDisplayName(), "lv_2.png");
    EXPECT_EQ(node->getLevelDigits()[0]->getParent(), city->getBadgeBatch());
}

TEST_F(BuildingTapTest, TouchesReachOnlyTheirAreas) {
    putBuilding(400000, 0, 5, "main");
    HVRBuildingScene* city = enterCity();
    HVRBuilding* main = city->getBuildingNode(400000000);
    Touch touch;
    const Vec2 inside = main->getTouchNode()->convertToWorldSpace(Vec2(10, 10));
    touch.setTouchInfo(0, inside, true);
    EXPECT_TRUE(main->onTouchBegan(&touch, nullptr));
    data()->buildings.at(400000000).instantPending = 1;
    EXPECT_FALSE(main->onTouchBegan(&touch, nullptr)) << "waiting for an instant finish";
    data()->buildings.at(400000000).instantPending = 0;
    const Vec2 outside = main->getTouchNode()->convertToWorldSpace(Vec2(-50, -50));
    touch.setTouchInfo(0, outside, true);
    EXPECT_FALSE(main->onTouchBegan(&touch, nullptr));

    // A tap greys the node, and it takes the next only after the tap was handled.
    main->onTouchEnded(&touch, nullptr);
    EXPECT_FALSE(main->canClick());
    pumpUntil([main] { return main->canClick(); }, 60);
    EXPECT_TRUE(main->canClick());
}

}  // namespace
