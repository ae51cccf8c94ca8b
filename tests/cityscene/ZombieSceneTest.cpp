/*
 * Runs zombies inside a real city scene: each test puts a city on the scene container's level
 * node, asks it for a zombie manager and checks where the manager sits, when the city refuses one
 * and what a kill does. The fixture writes the zombie data and a main building before a test
 * creates its city. Kills come through tapFirstZombie or through the city's own touch handlers,
 * and their gold is read back from the city's recorded fly-outs.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "cityscene/CitySceneFixture.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRZombieConfig.h"
#include "Ext/HVRMathUtils.h"
#include "scene/building/HVRZombieManager.h"

using namespace engine;

namespace {

// The zombies in the city scene: one walking road, every kill paying gold.
class ZombieSceneTest : public CitySceneTest {
protected:
    void SetUp() override {
        CitySceneTest::SetUp();
        writeOneRoadZombies();
        data()->playerInfo.setClickZombieRw(nullptr);
        putBuilding(400000, 0, 5, "main");
    }
    void TearDown() override {
        // The random source is set through a static call and would outlast the test, so it is
        // reset before the base takes the scene down.
        HVRZombieManager::setRandomSource(nullptr);
        CitySceneTest::TearDown();
    }

    // The city of the mode as the scene container's city.
    HVRBuildingScene* cityOnSceneLevel(int mode) {
        HVRBuildingScene* city = HVRBuildingScene::create(mode);
        Node* sceneLevel = HVRSceneController::getInstance()->getLevelNode(0);
        // ASSERT macros return void and cannot stand in a function with a result, so the failure
        // is recorded here and the caller's ASSERT_NE on the null ends the test.
        EXPECT_TRUE(city && sceneLevel);
        if (!city || !sceneLevel) return nullptr;
        sceneLevel->addChild(city);
        pumpUntil([city] { return city->isBuildingsReady(); }, 10);
        return city;
    }
};

TEST_F(ZombieSceneTest, TheOwnCityOutOfTheGuideHoldsOneManagerOnItsMap) {
    HVRGuideController::getInstance()->setInNewGuide(true);
    HVRBuildingScene* city = cityOnSceneLevel(1);
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->addZombieManager(), nullptr);  // not during the new-player guide

    HVRGuideController::getInstance()->setInNewGuide(false);
    HVRZombieManager* manager = city->addZombieManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->getParent(), city->getMapLayer());
    EXPECT_EQ(manager->getLocalZOrder(), 1000);
    // A second call hands back the manager already on the map instead of adding another.
    EXPECT_EQ(city->addZombieManager(), manager);
    EXPECT_TRUE(manager->isRunning());
}

TEST_F(ZombieSceneTest, AVisitedCityHasNoZombies) {
    HVRBuildingScene* city = cityOnSceneLevel(10);
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->addZombieManager(), nullptr);
    // shared() does not create a manager on demand, so null shows that the refused call left none
    // behind.
    EXPECT_EQ(HVRZombieManager::shared(), nullptr);
}

TEST_F(ZombieSceneTest, AKilledZombiesGoldFliesFromItThroughTheCity) {
    HVRBuildingScene* city = cityOnSceneLevel(1);
    ASSERT_NE(city, nullptr);
    HVRZombieManager* manager = city->addZombieManager();
    ASSERT_NE(manager, nullptr);
    Node* zombie = tapFirstZombie(manager);
    ASSERT_NE(zombie, nullptr);
    // 0.25 x the largest gold, 40: 10 gold, which the city's gold flight shows divided by 100.
    ASSERT_EQ(city->itemFlyOuts().size(), 1u);
    EXPECT_EQ(city->itemFlyOuts()[0].node.get(), zombie);
    EXPECT_EQ(city->itemFlyOuts()[0].itemId, 405000);
    EXPECT_EQ(city->itemFlyOuts()[0].amount, 1000);
    EXPECT_EQ(city->itemFlyOuts()[0].type, -1);
    run(0.6f);
    EXPECT_EQ(manager->getTodayKills(), 1);
}

TEST_F(ZombieSceneTest, ACityTapOnAZombieKillsItAndEndsTheTap) {
    HVRBuildingScene* city = cityOnSceneLevel(1);
    ASSERT_NE(city, nullptr);
    HVRZombieManager* manager = city->addZombieManager();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(pumpUntil([manager] { return !manager->getWalkers().empty(); }, 5));
    step();
    Node* zombie = manager->getWalkers().front().node.get();
    Touch touch;
    // The walker's position is relative to the manager, so it is converted to world coordinates
    // before it goes into the touch.
    touch.setTouchInfo(0, manager->convertToWorldSpace(zombie->getPosition()), true);
    city->onSingleTouchBegin(&touch);
    city->onSingleTouchEnd(&touch);
    const std::vector<int>& steps = HVRGuideController::getInstance()->getSpeStepRecords();
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), 8);
    EXPECT_EQ(city->itemFlyOuts().size(), 1u) << "the zombie paid";
    EXPECT_EQ(city->getLastSelectedPosition(), -1) << "no building took the tap";

    // Beside every zombie the tap goes on to the city.
    touch.setTouchInfo(0, Vec2(-5000, -5000), true);
    run(0.6f);
    // Counted after the run, so a step reported while the first kill plays out is not blamed on
    // the second tap.
    const size_t reports = steps.size();
    city->onSingleTouchBegin(&touch);
    city->onSingleTouchEnd(&touch);
    EXPECT_EQ(steps.size(), reports);
}

}  // namespace
