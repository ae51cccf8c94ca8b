#include <algorithm>

#include "cityscene/CitySceneFixture.h"
#include "scene/building/HVRBuildCCB.h"

using namespace engine;

namespace {

class BuildingPassTest : public CitySceneTest {
protected:
    // A building whose job is in the state, with its queue and (when confirmed) its next level.
    HVRFunBuildInfo& putJob(int type, int position, int state, double finish, bool confirmed = true) {
        HVRFunBuildInfo& record = putBuilding(type, position, 1, "job");
        record.state = state;
        record.updateTime = finish;
        if (confirmed) {
            HVRFunBuildInfo next = record;
            next.level = record.level + 1;
            data()->buildingsUnderWay[record.key] = next;
        }
        const std::string number = std::to_string(data()->queues.size() + 1);
        putQueue({{"qid", number}, {"type", "0"}, {"uuid", "q" + number}}).key = std::to_string(record.key);
        return record;
    }
    static int count(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
};

TEST_F(BuildingPassTest, ADueOrderedConstructionIsDrawnCompletedAndFinishedInOnePass) {
    putBuilding(400000, 0, 5, "main");
    putJob(412000, 18, FUN_BUILD_CONSTRUCT_ORDERED, kNow - 5);
    HVRBuildingScene* city = enterCity();  // the first pass runs with the building nodes

    const HVRFunBuildInfo& record = data()->buildings.at(412000018);
    EXPECT_EQ(record.state, FUN_BUILD_IDLE);
    EXPECT_EQ(record.level, 2);
    HVRBuilding* node = city->getBuildingNodeAt(18);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getBuildKey(), 412000018);
    EXPECT_EQ(city->getBuildingNode(412000018), node);
    EXPECT_EQ(count(sentNames(), "queue.finish"), 1);
}

TEST_F(BuildingPassTest, AnOrderedConstructionNotYetDueStartsItsSite) {
    putBuilding(400000, 0, 5, "main");
    putJob(412000, 19, FUN_BUILD_CONSTRUCT_ORDERED, kNow + 100);
    HVRBuildingScene* city = enterCity();
    EXPECT_EQ(data()->buildings.at(412000019).state, FUN_BUILD_CONSTRUCTING);
    HVRBuilding* node = city->getBuildingNodeAt(19);
    EXPECT_EQ(node->getBuildKey(), 412000019);
    EXPECT_EQ(count(sentNames(), "queue.finish"), 0);

    // The site of a resource building, its parts in the first build queue's two batches.
    ASSERT_TRUE(node->isUping());
    ASSERT_NE(node->getSite(), nullptr);
    EXPECT_EQ(node->getSite()->getLayoutName(), "CityBuild_3_1");
    EXPECT_EQ(node->getSite()->getQueueId(), 1101);
    EXPECT_EQ(city->getSiteBatch(1101, false)->getChildrenCount(), 1u);
    EXPECT_EQ(city->getSiteBatch(1101, true)->getChildrenCount(), 1u);
    EXPECT_EQ(city->getSiteBatch(1101, true)->getLocalZOrder(), city->getPositionBatch(19)->getLocalZOrder() + 1);

    // The job ends: the node is rebuilt and the site's parts leave the batches.
    data()->buildings.at(412000019).updateTime = kNow;
    city->onEnterFrame(1);
    EXPECT_EQ(data()->buildings.at(412000019).state, FUN_BUILD_IDLE);
    EXPECT_EQ(city->getSiteBatch(1101, false)->getChildrenCount(), 0u);
    EXPECT_EQ(city->getSiteBatch(1101, true)->getChildrenCount(), 0u);
    EXPECT_EQ(count(sentNames(), "queue.finish"), 1);
}

TEST_F(BuildingPassTest, ASiteKindOutsideTwoToSevenLoadsTheFirstLayoutAndNoQueueKeepsItsParts) {
    EXPECT_EQ(HVRBuildCCB::layoutName(8, 1), "CityBuild_1_1");
    EXPECT_EQ(HVRBuildCCB::layoutName(0, 2), "CityBuild_1_2");
    EXPECT_EQ(HVRBuildCCB::layoutName(7, 2), "CityBuild_7_2");
    putBuilding(400000, 0, 5, "main");
    HVRBuildingScene* city = enterCity();
    HVRBuildCCB* site = HVRBuildCCB::create(3);
    ASSERT_NE(site, nullptr);
    city->getMapLayer()->addChild(site);
    site->setNamePos(100, 100, city->getMapLayer(), city->getPositionBatch(18), 5, 0, false);
    EXPECT_TRUE(site->getBatchedSprites().empty());
}

TEST_F(BuildingPassTest, AnInstantBuildCompletesWithoutQueueFinish) {
    putBuilding(400000, 0, 5, "main");
    putJob(412000, 20, FUN_BUILD_CONSTRUCT_DONE, 0);
    HVRBuildingScene* city = enterCity();
    EXPECT_EQ(data()->buildings.at(412000020).state, FUN_BUILD_IDLE);
    EXPECT_EQ(city->getBuildingNodeAt(20)->getBuildKey(), 412000020);
    EXPECT_EQ(count(sentNames(), "queue.finish"), 0);
    EXPECT_EQ(data()->queues.at(1101).key, "") << "the queue is finished locally";
    EXPECT_EQ(data()->buildingsUnderWay.count(412000020), 0u);
}

TEST_F(BuildingPassTest, AnUnconfirmedJobSendsNothingAndWaitsForTheResync) {
    putBuilding(400000, 0, 5, "main");
    HVRFunBuildInfo& upgrade = putJob(412000, 21, FUN_BUILD_UPGRADING, kNow - 1, false);
    upgrade.level = 4;
    HVRBuildingScene* city = enterCity();
    const std::vector<std::string> names = sentNames();
    EXPECT_EQ(count(names, "queue.finish"), 0);
    EXPECT_EQ(count(names, "build.info"), 1) << "the controller asks for every building again";
    EXPECT_EQ(data()->buildings.at(412000021).level, 4);
    EXPECT_EQ(data()->queues.at(1101).key, "412000021") << "the queue stays with the queue controller";
    city->onEnterFrame(1);
    EXPECT_EQ(count(sentNames(), "queue.finish"), 0);
}

TEST_F(BuildingPassTest, TwoRemovalsDueInOneSecondHappenInConsecutivePasses) {
    putBuilding(400000, 0, 5, "main");
    putBuilding(412000, 22, 1, "a").state = FUN_BUILD_CONSTRUCT_SYNCED;
    putBuilding(412000, 23, 1, "b").state = FUN_BUILD_CONSTRUCT_CANCELLED;
    HVRBuildingScene* city = enterCity();
    EXPECT_EQ(data()->buildings.count(412000022), 0u);
    EXPECT_EQ(data()->buildings.count(412000023), 1u);
    EXPECT_TRUE(city->getBuildingNodeAt(22)->isFreePosition());
    EXPECT_EQ(city->getBuildingNode(412000022), nullptr);
    city->onEnterFrame(1);
    EXPECT_EQ(data()->buildings.count(412000023), 0u);
    EXPECT_TRUE(city->getBuildingNodeAt(23)->isFreePosition());
    EXPECT_EQ(city->getPositionNode(23)->getChildrenCount(), 1u);
}

TEST_F(BuildingPassTest, TheMainBuildingReachingLevelThreeChangesTheColoursOnce) {
    HVRFunBuildInfo& main = putJob(400000, 0, FUN_BUILD_UPGRADING, kNow - 1);
    main.level = 2;
    data()->buildingsUnderWay.at(400000000).level = 3;
    HVRBuildingScene* city = enterCity();
    EXPECT_EQ(data()->buildings.at(400000000).level, 3);
    EXPECT_EQ(city->colourChanges(), 1);
    city->onEnterFrame(1);
    EXPECT_EQ(city->colourChanges(), 1);

    // Another level does not.
    HVRFunBuildInfo& again = data()->buildings.at(400000000);
    again.state = FUN_BUILD_UPGRADE_DONE;
    HVRFunBuildInfo next = again;
    next.level = 4;
    data()->buildingsUnderWay[400000000] = next;
    city->onEnterFrame(1);
    EXPECT_EQ(data()->buildings.at(400000000).level, 4);
    EXPECT_EQ(city->colourChanges(), 1);
}

TEST_F(BuildingPassTest, SettledResyncStatesReturnToIdle) {
    putBuilding(400000, 0, 5, "main");
    const std::pair<int, int> settled[] = {
        {24, FUN_BUILD_UPGRADE_SYNCED}, {25, FUN_BUILD_IDLE_SYNCED}, {26, FUN_BUILD_UPGRADE_CANCELLED}};
    for (const auto& [position, state] : settled) putBuilding(412000, position, 1, "s").state = state;
    enterCity();
    for (const auto& [position, state] : settled) {
        const int key = HVRBuildingController::getBuildKey(412000, position);
        ASSERT_EQ(data()->buildings.count(key), 1u) << state;
        EXPECT_EQ(data()->buildings.at(key).state, FUN_BUILD_IDLE) << state;
    }
}

}  // namespace
