/*
 * Checks how the troops of a training building march out through a city: their number, waves,
 * shifted paths, drawing order and the notice at the end. A test writes a building record and a
 * troop count into shared singletons, lets the army build its soldiers and sprite batch from them,
 * and drives the main loop by hand. Soldiers report their stops through the notification center,
 * and the army counts those reports to know when the march is over. What a march finds depends on
 * what was set before its creation.
 */
#include <climits>
#include <string>
#include <vector>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRSoldierNotifications.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRGuideController.h"
#include "model/HVRGlobalData.h"
#include "scene/battle/BattleSoldier2.h"
#include "scene/building/HVRMainCityArmy.h"
#include "support/EngineTest.h"
#include "support/PostLog.h"

using namespace engine;

namespace {

// The march of a training building's troops over the city of faction 2 (path 6: three points;
// path 7: five points with the z-orders 880, 880, 880, 910, 910), on the scene's city layer.
class CityArmyMarchTest : public EngineTest {
protected:
    // The force is set before initPosPath, which lays out the walking paths of the player's
    // faction; with force 0 and a second call there are none.
    void SetUp() override {
        EngineTest::SetUp();
        HVRLoadSprite::doResourceByBattleIndex(2, true);
        HVRGlobalData::shared()->setPlayerForce(2);
        city()->initPosPath();
        cityLayer = Layer::create();
        scene()->addChild(cityLayer);
    }

    static HVRBuildingController* city() { return HVRBuildingController::getInstance(); }

    // A building of the type at the position with that many troops in training.
    static int building(int type, int position, int troops) {
        // 423000000 and 6 give the key 423000006, while item id and type become 423000. The troop
        // count is stored per type, not per building, so a second call with the same type replaces
        // the count of the first.
        const int key = type + position;
        HVRFunBuildInfo& record = HVRGlobalData::shared()->buildings[key];
        record.key = key;
        record.itemId = record.type = type / 1000;
        record.pos = position;
        city()->trainingCounts[type / 1000] = troops;
        return key;
    }

    HVRMainCityArmy* march(int key) {
        HVRMainCityArmy* army = HVRMainCityArmy::create(cityLayer, nullptr, key);
        if (army) cityLayer->addChild(army);
        return army;
    }

    static std::vector<BattleSoldier2*> soldiersOf(HVRMainCityArmy* army) {
        std::vector<BattleSoldier2*> soldiers;
        for (Node* child : army->getChildren())
            if (auto* soldier = dynamic_cast<BattleSoldier2*>(child)) soldiers.push_back(soldier);
        return soldiers;
    }

    // Fixed steps of 0.01 s keep the timing independent of the machine. Adding 0.5 rounds to the
    // nearest step, so a float product just under a whole number does not lose one.
    static void advance(float seconds) {
        const int steps = static_cast<int>(seconds * 100 + 0.5f);
        for (int i = 0; i < steps; ++i) Director::getInstance()->mainLoop(0.01f);
    }

    Layer* cityLayer = nullptr;
};

// The count is bounded at both ends: 0 and -40 troops still give one soldier, and INT_MAX gives
// the same 52 as 1000000. In the tutorial those 1000000 troops give 9.
TEST_F(CityArmyMarchTest, TroopCountsGiveOneToFiftyTwoSoldiersAndTheTutorialNine) {
    struct Case {
        int troops;
        int soldiers;
    } cases[] = {{0, 1}, {1, 1}, {1000, 7}, {25000, 20}, {1000000, 52}, {-40, 1}, {INT_MAX, 52}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.troops);
        EXPECT_EQ(HVRMainCityArmy::soldiersForTroops(c.troops), c.soldiers);
        HVRMainCityArmy* army = march(building(423000000, 6, c.troops));
        ASSERT_NE(army, nullptr);
        EXPECT_EQ(army->getSoldierCount(), c.soldiers);
        EXPECT_EQ(static_cast<int>(soldiersOf(army).size()), c.soldiers);
        EXPECT_EQ(army->getSoldierBatch()->getChildrenCount(), static_cast<size_t>(c.soldiers));
        // The batch is a sibling of the army and has to be taken off by itself. It goes first
        // because it is reached through the army, which may be gone once its parent lets go.
        army->getSoldierBatch()->removeFromParent();
        army->removeFromParent();
    }
    HVRGuideController::getInstance()->setInNewGuide(true);
    HVRMainCityArmy* tutorial = march(building(423000000, 6, 1000000));
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->getSoldierCount(), 9);
}

// The 20 soldiers leave as 9, 9 and 2 at 0, 1.3 and 2.6 s. The checks fall 0.1 s after each start,
// when the new wave has moved and the next has not.
TEST_F(CityArmyMarchTest, WavesOfNineLeaveEveryOnePointThreeSeconds) {
    HVRMainCityArmy* army = march(building(423000000, 6, 25000));
    ASSERT_NE(army, nullptr);
    const std::vector<BattleSoldier2*> soldiers = soldiersOf(army);
    ASSERT_EQ(soldiers.size(), 20u);
    // A soldier waits on the first point of its own path, so another position means it has set
    // off.
    auto walking = [&soldiers] {
        int moved = 0;
        for (BattleSoldier2* soldier : soldiers) moved += soldier->getSoldierPosition() != soldier->getPath().front();
        return moved;
    };
    advance(0.1f);
    EXPECT_EQ(walking(), 9);
    advance(1.3f);  // 1.4 s
    EXPECT_EQ(walking(), 18);
    advance(1.3f);  // 2.7 s
    EXPECT_EQ(walking(), 20);
    for (BattleSoldier2* soldier : soldiers) {
        EXPECT_EQ(soldier->getSpeed(), HVRMainCityArmy::kSpeed);
        EXPECT_EQ(soldier->getPictureName(), "a010");
        EXPECT_EQ(soldier->getShili(), 2);
    }
}

TEST_F(CityArmyMarchTest, EachSoldierWalksThePathShiftedByItsPlaceInTheWave) {
    HVRMainCityArmy* army = march(building(423000000, 6, 25000));
    ASSERT_NE(army, nullptr);
    const std::vector<BattleSoldier2*> soldiers = soldiersOf(army);
    ASSERT_EQ(soldiers.size(), 20u);
    // The offset follows from the place in the wave, the index less the full waves of nine before
    // it: 12 is place 3 and 16 is place 7 of the second wave.
    struct Case {
        int index;
        Vec2 offset;
    } cases[] = {{0, {-40, 30}}, {4, {0, 0}}, {8, {40, -30}}, {12, {-40, -30}}, {16, {40, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const std::vector<Vec2>& own = soldiers[static_cast<size_t>(c.index)]->getPath();
        ASSERT_EQ(own.size(), army->getPath().size());
        for (size_t i = 0; i < own.size(); ++i) EXPECT_EQ(own[i], army->getPath()[i] + c.offset);
    }
    EXPECT_EQ(soldiers[0]->getSoldierPosition(), army->getPath().front() + Vec2(-40, 30));
}

TEST_F(CityArmyMarchTest, TheLastArrivalEndsTheMarchOnce) {
    PostLog log({notice::kTroopsChange});
    HVRMainCityArmy* army = march(building(423000000, 6, 1000));  // 7 soldiers, one wave
    ASSERT_NE(army, nullptr);
    // The end of the march takes the army off its layer; this reference keeps it readable for the
    // checks after that.
    army->retain();
    SpriteBatchNode* batch = army->getSoldierBatch();
    EXPECT_EQ(batch->getParent(), cityLayer) << "a sibling of the layer";
    // 672 / 130 is 5.17 s, so nobody has arrived after 5.0 s. The seven leave together on shifted
    // copies of one path, equally long, so they are all there by 6.0 s.
    advance(5.0f);  // 672 points at 130 a second: about 5.2 s
    EXPECT_EQ(army->getArrivedCount(), 0);
    EXPECT_EQ(log.count(notice::kTroopsChange), 0);
    advance(1.0f);
    EXPECT_EQ(army->getArrivedCount(), 7);
    EXPECT_EQ(log.count(notice::kTroopsChange), 1);
    EXPECT_EQ(army->getParent(), nullptr);
    EXPECT_EQ(batch->getParent(), nullptr);
    advance(1.0f);
    EXPECT_EQ(log.count(notice::kTroopsChange), 1);
    army->release();
}

TEST_F(CityArmyMarchTest, ASoldierOfAnotherLayerChangesNothing) {
    // Zero troops make an army of one soldier, so a single stop counted wrongly would already end
    // the march.
    HVRMainCityArmy* army = march(building(423000000, 6, 0));
    ASSERT_NE(army, nullptr);
    BattleSoldier2* stranger =
        BattleSoldier2::create(army->getSoldierBatch(), nullptr, 0, 0, 2, "a010", "NW", false);
    cityLayer->addChild(stranger);
    // The army has to check who posts the notice: here a soldier that shares its batch but is not
    // its child, a node that is no soldier, and null.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kSoldierStop, stranger);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kSoldierStop, cityLayer);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kSoldierStop, nullptr);
    EXPECT_EQ(army->getArrivedCount(), 0);
    EXPECT_EQ(army->getParent(), cityLayer);
    EXPECT_TRUE(army->isTouchEnabled());
    EXPECT_TRUE(army->onTouchBegan(nullptr, nullptr));
}

TEST_F(CityArmyMarchTest, APositionWithoutAPathMakesNothing) {
    const size_t before = cityLayer->getChildrenCount();
    EXPECT_EQ(HVRMainCityArmy::create(cityLayer, nullptr, building(423000000, 3, 1000)), nullptr);
    EXPECT_EQ(cityLayer->getChildrenCount(), before);
    // A faction without walking paths has none anywhere.
    HVRGlobalData::shared()->setPlayerForce(0);
    city()->initPosPath();
    EXPECT_EQ(HVRMainCityArmy::create(cityLayer, nullptr, building(423000000, 6, 1000)), nullptr);
    EXPECT_EQ(cityLayer->getChildrenCount(), before);
}

TEST_F(CityArmyMarchTest, TrainingBuildingsEndAtTheirGatheringPointInsideTheList) {
    const std::vector<Vec2>& field = city()->getTrainingFieldPoints();
    ASSERT_GT(field.size(), 5u);
    // Keys 1 to 4 belong to types 423000 to 426000. Indexes 2 and 5 lie in the list and add their
    // point to the path; 99 and -1 lie outside and add nothing, like type 427000, which has no
    // entry.
    city()->gatheringPointIndex = {{1, 2}, {2, 5}, {3, 99}, {4, -1}};
    struct Case {
        int type;
        const char* picture;
        int extra;  ///< index of the appended point, -1 none
    } cases[] = {{423000, "a010", 2},    {424000, "a020", 5}, {425000, "a030", -1},
                 {426000, "zhanche", -1}, {427000, "a010", -1}};
    const size_t plain = city()->getWalkerPaths().at(6).size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        HVRMainCityArmy* army = march(building(c.type * 1000, 6, 0));
        ASSERT_NE(army, nullptr);
        ASSERT_EQ(army->getPath().size(), plain + (c.extra >= 0 ? 1 : 0));
        if (c.extra >= 0) {
            EXPECT_EQ(army->getPath().back(), field[static_cast<size_t>(c.extra)]);
        }
        EXPECT_EQ(soldiersOf(army).front()->getPictureName(), c.picture);
        EXPECT_EQ(soldiersOf(army).front()->getShili(), 2);
        army->getSoldierBatch()->removeFromParent();
        army->removeFromParent();
    }
}

TEST_F(CityArmyMarchTest, TheBatchTakesTheZOrderOfThePointBeingWalkedTo) {
    HVRMainCityArmy* army = march(building(423000000, 7, 0));
    ASSERT_NE(army, nullptr);
    ASSERT_EQ(army->getZOrders(), (std::vector<int>{880, 880, 880, 910, 910}));
    SpriteBatchNode* batch = army->getSoldierBatch();
    EXPECT_EQ(batch->getLocalZOrder(), 890) << "the first entry plus 10";
    advance(0.1f);
    EXPECT_EQ(batch->getLocalZOrder(), 880);
    // (2977, 1623) -> (3022, 1500) -> (3274, 1330): about 435 points, 3.4 s to the third segment.
    advance(3.6f);
    // 3.7 s at 130 a second is 481 points, past the 435 of the first two segments, so the soldier
    // is heading for point 3, whose entry is 910.
    EXPECT_EQ(batch->getLocalZOrder(), 910);
}

}  // namespace
