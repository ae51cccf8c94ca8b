/*
 * Checks how a city's building table is filled from server data and then queried. Tests put queues
 * or buildings into the shared data, pass a JSON dictionary to the city controller, and read the
 * table back by numeric key. That key is itemId * 1000 + pos, so item 423000 at position 6 becomes
 * 423000006. A building's state comes from its entry combined with a matching queue, so queues
 * have to be in place before the list arrives.
 */
#include <gtest/gtest.h>

#include "city/CityFixture.h"
#include "controller/HVRGuideController.h"

using namespace engine;
using nlohmann::json;

namespace {

// Adds nothing to the base fixture; it only gives these tests their own suite name.
class CityTableTest : public CityTest {};

TEST_F(CityTableTest, LoginListKeepsEachBuildingInTheStateOfItsQueue) {
    queues()->initQueueData(cityDict({{"queue",
                                       {{{"qid", "1"},
                                         {"type", "0"},
                                         {"uuid", "q-1"},
                                         {"updateTime", ms(kNow + 100)},
                                         {"itemObj", {{"itemId", "423000"}, {"pos", "6"}, {"level", "3"}}}}}}}));
    // Three entries go in but two are stored: 430000 is left out. Its missing uuid is not the
    // reason, since other tests store entries without one.
    city()->retDataFromServer(cityDict({{"building",
                                         {{{"itemId", "400000"}, {"pos", "0"}, {"level", "5"}, {"uuid", "b-0"}},
                                          {{"itemId", "423000"}, {"pos", "6"}, {"level", "2"}, {"uuid", "b-6"}},
                                          {{"itemId", "430000"}, {"pos", "7"}, {"level", "1"}}}}}));

    ASSERT_EQ(data()->buildings.size(), 2u);
    const HVRFunBuildInfo& main = data()->buildings.at(400000000);
    EXPECT_EQ(main.state, FUN_BUILD_IDLE);
    EXPECT_EQ(main.level, 5);
    const HVRFunBuildInfo& barracks = data()->buildings.at(423000006);
    // The queue carries the same itemId and pos as this entry, which turns it from idle to
    // upgrading and gives it the queue's end time.
    EXPECT_EQ(barracks.state, FUN_BUILD_UPGRADING);
    EXPECT_EQ(barracks.updateTime, kNow + 100);
    EXPECT_EQ(barracks.key, 423000006);
    EXPECT_EQ(posts.count(notice::kTransitionFinished), 1);
    EXPECT_TRUE(city()->isDataLoaded());
    EXPECT_EQ(city()->getMainCityLv(true), 5);
    // The queue's item object went to the next-level table.
    EXPECT_EQ(data()->buildingsUnderWay.count(423000006), 1u);
}

TEST_F(CityTableTest, JobStatesOfTheLoginList) {
    struct Case {
        const char* level;
        const char* opType;
        bool running;
        int state;
    } cases[] = {{"0", "0", true, FUN_BUILD_CONSTRUCTING},
                 {"3", "2", true, FUN_BUILD_DEMOLISHING},
                 {"3", "1", true, FUN_BUILD_UPGRADING},
                 {"3", "2", false, FUN_BUILD_IDLE}};
    for (const Case& c : cases) {
        // Both tables are emptied so that neither the queue nor the building of the previous case
        // can decide the next state.
        data()->queues.clear();
        data()->buildings.clear();
        if (c.running)
            putQueue({{"qid", "2"}, {"type", "0"}, {"uuid", "q-2"}, {"updateTime", ms(kNow + 50)},
                      {"itemObj", {{"itemId", "412000"}, {"pos", "20"}}}});
        city()->retDataFromServer(cityDict(
            {{"building", {{{"itemId", "412000"}, {"pos", "20"}, {"level", c.level}, {"opType", c.opType}}}}}));
        // Stops the test here if the entry is absent, because at() would throw on a missing key.
        ASSERT_EQ(data()->buildings.count(412000020), 1u);
        EXPECT_EQ(data()->buildings.at(412000020).state, c.state) << c.level << "/" << c.opType << "/" << c.running;
    }
}

// The three bad inputs are a missing list, a string in its place, and an object whose value is no
// building.
TEST_F(CityTableTest, MissingOrBrokenListChangesNothing) {
    putBuilding(400000, 0, 4, "b-0");
    for (const json& bad : {json::object(), json{{"building", "text"}}, json{{"building", {{"a", "b"}}}}}) {
        city()->retDataFromServer(cityDict(bad));
        EXPECT_EQ(data()->buildings.size(), 1u) << bad.dump();
        EXPECT_EQ(data()->buildings.at(400000000).level, 4);
    }
    city()->retDataFromServer(nullptr);
    EXPECT_EQ(data()->buildings.size(), 1u);
    // Entries without a number or out of the key range are skipped, the others applied.
    city()->retDataFromServer(cityDict({{"building",
                                         {"not a building",
                                          {{"itemId", "9999999"}, {"pos", "1"}},
                                          {{"itemId", "412000"}, {"pos", "21"}, {"level", "2"}}}}}));
    // The building put in at the start is still there beside the new one, so a list adds to the
    // table without clearing it. The skipped 9999999 at position 1 would need key 9999999001, more
    // than a 32-bit int holds.
    EXPECT_EQ(data()->buildings.size(), 2u);
    EXPECT_EQ(data()->buildings.at(412000021).level, 2);
}

TEST_F(CityTableTest, TutorialHoldsBackTheTypesOfItsStage) {
    HVRGuideController::getInstance()->setFirstStepPending(true);
    HVRGuideController::getInstance()->setInNewGuide(true);
    UserDefault::getInstance()->setStringForKey("Guide_Fake", "end_1");
    city()->retDataFromServer(cityDict({{"building",
                                         {{{"itemId", "400000"}, {"pos", "0"}, {"level", "2"}},
                                          {{"itemId", "423000"}, {"pos", "6"}, {"level", "1"}}}}}));
    // Loading the list also moves the saved tutorial marker on, from end_1 to start_2.
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("Guide_Fake", ""), "start_2");
    EXPECT_EQ(data()->buildings.count(423000006), 0u);
    // A held-back building is filed under itemId_pos_level instead of the numeric key, and stays
    // out of the normal table.
    EXPECT_EQ(city()->getGuideFakeBuilds().count("423000_6_1"), 1u);
    EXPECT_EQ(data()->buildings.count(400000000), 1u);
}

TEST_F(CityTableTest, Queries) {
    // Checks the edges of the outer range: 16 and 37 are inner, 17 and 36 are not.
    for (int position : {0, 16, 37, 41}) EXPECT_TRUE(HVRBuildingController::isInnerBuilding(position)) << position;
    for (int position : {17, 36}) EXPECT_FALSE(HVRBuildingController::isInnerBuilding(position)) << position;
    EXPECT_EQ(city()->getMainCityLv(true), 1);  // no main building

    putBuilding(412000, 20, 4, "a");
    putBuilding(412000, 21, 6, "b");
    putBuilding(412000, 22, 6, "c");
    EXPECT_EQ(city()->getMaxLvBuildByType(412000, 999), 412000021);  // a tie keeps the lower key
    EXPECT_EQ(city()->getMaxLvBuildByType(412000, 6), 412000020);    // level 6 is not below 6
    EXPECT_EQ(city()->getMaxLvBuildByType(413000, 999), 0);
    EXPECT_EQ(city()->getBuildIdByPos(21), 412000021);
    EXPECT_EQ(city()->getBuildIdByPos(23), 0);
    EXPECT_EQ(city()->getBuildNumByType(412000, true), 3);
    // Position 1 holds no building here, so the answer lists the types that may stand there, not
    // what is built.
    EXPECT_EQ(city()->getBuildByPos(1), "403000;423000");
    EXPECT_EQ(city()->getBuildByPos(2), "");

    EXPECT_EQ(city()->orderBuild(""), "");
    putBuilding(400000, 0, 1, "m");
    // The institute needs the main building at level 1, the stable at level 30.
    EXPECT_EQ(city()->orderBuild("424000;403000"), "403000;424000");
}

TEST_F(CityTableTest, WalkerPathsFollowTheFaction) {
    for (int faction : {0, 1, 2, 3}) {
        data()->playerInfo.shili = faction;
        // Runs again for each faction on the same controller, so the exact counts also show that
        // old points are dropped: 26 after 29, then none for faction 3.
        city()->initPosPath();
        const bool known = faction == 1 || faction == 2;
        EXPECT_EQ(city()->getWalkerPaths().size(), known ? 4u : 0u) << faction;
        EXPECT_EQ(city()->getTrainingFieldPoints().size(), faction == 1 ? 29u : faction == 2 ? 26u : 0u) << faction;
    }
}

}  // namespace
