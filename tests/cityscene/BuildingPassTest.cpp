/*
 * Fills the game data with building records, enters the city and checks what the building pass
 * makes of them: nodes, sent messages, queues, posted notices, ambience and the reward button.
 * Entering the own city already runs the first pass, so a record has to be in place before
 * enterCity() if that pass is to see it; later passes are stepped with onEnterFrame(1). A
 * building's key is its type times 1000 plus its position, and the same key ties together the
 * record, its next level under way, its queue and its node. The tests mostly read the stored
 * record again after a pass, because the pass works on the data and not on copies.
 */
#include <algorithm>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRMathUtils.h"
#include "cityscene/CitySceneFixture.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRParticleController.h"
#include "controller/PortActController.h"
#include "scene/building/HVRBuildCCB.h"
#include "scene/building/HVRBuildingBtnMenu.h"
#include "scene/world/HVRWorldController.h"
#include "support/LocalHour.h"
#include "support/ParticleFiles.h"

using namespace engine;

namespace {

// Adds jobs to the city fixture. A job here is up to three linked things: the building record with
// a state and a finish time, the entry in buildingsUnderWay that stands for the confirmed next
// level, and a build queue that holds the building's key. Leaving out the middle one gives the
// unconfirmed case.
class BuildingPassTest : public CitySceneTest {
protected:
    // A building whose job is in the state, with its queue and (when confirmed) its next level.
    HVRFunBuildInfo& putJob(int type, int position, int state, double finish, bool confirmed = true) {
        // The reference leads to the stored record, so a test can still change the record after
        // putJob() returns and before the city is entered.
        HVRFunBuildInfo& record = putBuilding(type, position, 1, "job");
        record.state = state;
        record.updateTime = finish;
        if (confirmed) {
            // The copy is taken after the state and time are set, so the next level carries both.
            // It is taken only once: a test that later changes the returned record's level must
            // change this entry as well. From level 1 the entry gets level 2.
            HVRFunBuildInfo next = record;
            next.level = record.level + 1;
            data()->buildingsUnderWay[record.key] = next;
        }
        // One more than the queues held so far, so that jobs put one after another get different
        // ids: "1" with no queue there, "2" with one.
        const std::string number = std::to_string(data()->queues.size() + 1);
        // The queue names its building by the key as text. Position 18 of type 412000 gives
        // "412000018", which is what a test compares when it checks whether the queue is still
        // taken.
        putQueue({{"qid", number}, {"type", "0"}, {"uuid", "q" + number}}).key = std::to_string(record.key);
        return record;
    }
    static int count(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
};

// The finish time lies five seconds back while the state still says ordered, so the single pass
// inside enterCity() has to place the node first and then complete the job. Level 2 comes from the
// confirmed entry that putJob() made out of level 1. The notice count of 0 matters because the
// same type with time left posts exactly "MC_412000" in the next test.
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
    const std::vector<std::string> guide = posts.objectsOf(notice::kGuideIndexChange);
    EXPECT_EQ(std::count(guide.begin(), guide.end(), "MC_412000"), 0) << "a due construction is not selected";
}

// With 100 seconds left the same ordered state takes the other way: the record moves on to
// constructing, the site appears and no message ends the queue.
TEST_F(BuildingPassTest, AnOrderedConstructionNotYetDueStartsItsSite) {
    putBuilding(400000, 0, 5, "main");
    putJob(412000, 19, FUN_BUILD_CONSTRUCT_ORDERED, kNow + 100);
    HVRBuildingScene* city = enterCity();
    EXPECT_EQ(data()->buildings.at(412000019).state, FUN_BUILD_CONSTRUCTING);
    HVRBuilding* node = city->getBuildingNodeAt(19);
    EXPECT_EQ(node->getBuildKey(), 412000019);
    EXPECT_EQ(count(sentNames(), "queue.finish"), 0);

    // The new building is selected as if tapped.
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange), std::vector<std::string>{"MC_412000"});

    // The site of a resource building, its parts in the first build queue's two batches.
    ASSERT_TRUE(node->isUping());
    // Fatal, because the lines after it read through the site pointer.
    ASSERT_NE(node->getSite(), nullptr);
    EXPECT_EQ(node->getSite()->getLayoutName(), "CityBuild_3_1");
    EXPECT_EQ(node->getSite()->getQueueId(), 1101);
    EXPECT_EQ(city->getSiteBatch(1101, false)->getChildrenCount(), 1u);
    EXPECT_EQ(city->getSiteBatch(1101, true)->getChildrenCount(), 1u);
    // One local z-order above the batch of the building's position. Both numbers are read from the
    // scene, so the check holds even if the position's own order changes.
    EXPECT_EQ(city->getSiteBatch(1101, true)->getLocalZOrder(), city->getPositionBatch(19)->getLocalZOrder() + 1);

    // The job ends: the node is rebuilt and the site's parts leave the batches.
    data()->buildings.at(412000019).updateTime = kNow;
    // A finish time equal to kNow already counts as due; the time does not have to lie in the
    // past.
    city->onEnterFrame(1);
    EXPECT_EQ(data()->buildings.at(412000019).state, FUN_BUILD_IDLE);
    // The parts hang in batches that belong to the scene and not under the building's node.
    // Replacing the node alone would therefore not prove that they went, so both batches are
    // counted.
    EXPECT_EQ(city->getSiteBatch(1101, false)->getChildrenCount(), 0u);
    EXPECT_EQ(city->getSiteBatch(1101, true)->getChildrenCount(), 0u);
    EXPECT_EQ(count(sentNames(), "queue.finish"), 1);
}

// The first number of a layout name follows the kind only from 2 to 7. Kinds 8 and 0 lie just
// outside and fall back to 1, while 7 is the last that keeps its own number; the second number
// passes through unchanged, as in "CityBuild_1_2" for kind 0.
TEST_F(BuildingPassTest, ASiteKindOutsideTwoToSevenLoadsTheFirstLayoutAndNoQueueKeepsItsParts) {
    EXPECT_EQ(HVRBuildCCB::layoutName(8, 1), "CityBuild_1_1");
    EXPECT_EQ(HVRBuildCCB::layoutName(0, 2), "CityBuild_1_2");
    EXPECT_EQ(HVRBuildCCB::layoutName(7, 2), "CityBuild_7_2");
    putBuilding(400000, 0, 5, "main");
    HVRBuildingScene* city = enterCity();
    HVRBuildCCB* site = HVRBuildCCB::create(3);
    ASSERT_NE(site, nullptr);
    city->getMapLayer()->addChild(site);
    // None of these arguments is the id of a build queue such as 1101, and the site then has no
    // batched sprites to report.
    site->setNamePos(100, 100, city->getMapLayer(), city->getPositionBatch(18), 5, 0, false);
    EXPECT_TRUE(site->getBatchedSprites().empty());
}

// The done state completes whatever the time says; the finish time here is 0. It differs from a
// job that ran out in what it sends: no "queue.finish" goes out, yet the queue's key is cleared
// and the entry in buildingsUnderWay is used up.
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
    // The false leaves buildingsUnderWay without an entry, so the pass has no next level to apply
    // although the time is up. Level 4 is set so that a completion made by mistake would show as
    // another number.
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

    // A due ordered construction is drawn before it completes, even when the completion waits.
    putJob(412000, 22, FUN_BUILD_CONSTRUCT_ORDERED, kNow - 1, false);
    // This job was added while the city was already open, so a pass has to pick up new records
    // from the data by itself. The node must exist under its key afterwards, even though the job
    // cannot complete without a confirmed level.
    city->onEnterFrame(1);
    EXPECT_EQ(city->getBuildingNodeAt(22)->getBuildKey(), 412000022);
    EXPECT_EQ(city->getBuildingNode(412000022), city->getBuildingNodeAt(22));
    EXPECT_EQ(count(sentNames(), "queue.finish"), 0);
}

// A removal ends the walk over the buildings, so one pass takes away only one of them. The lower
// key goes first: 412000022 in the pass that enterCity() runs, 412000023 in the next. A change
// that removes both at once makes the count of 1 for the second key fail.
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
    // One child only, so replacing a building by a free position does not pile up nodes under the
    // position.
    EXPECT_EQ(city->getPositionNode(23)->getChildrenCount(), 1u);
}

// Three records in key order show where the walk stops. The first pass removes 27 and ends there.
// The second finds 28 without a confirmed entry, sets it back to Idle instead of removing it, goes
// on and removes 29. The number of "queue.finish" stays at 1 because neither 28 nor 29 sends one.
TEST_F(BuildingPassTest, AnEndedDemolitionIsRemovedOnlyWhenConfirmed) {
    putBuilding(400000, 0, 5, "main");
    putJob(412000, 27, FUN_BUILD_DEMOLISHING, kNow - 1);
    putJob(412000, 28, FUN_BUILD_DEMOLISHING, kNow - 1, false);
    putBuilding(412000, 29, 1, "c").state = FUN_BUILD_CONSTRUCT_SYNCED;
    HVRBuildingScene* city = enterCity();
    // The confirmed one goes with its queue's "queue.finish"; the walk ends with it.
    EXPECT_EQ(data()->buildings.count(412000027), 0u);
    EXPECT_TRUE(city->getBuildingNodeAt(27)->isFreePosition());
    EXPECT_EQ(count(sentNames(), "queue.finish"), 1);
    EXPECT_EQ(data()->buildings.at(412000028).state, FUN_BUILD_DEMOLISHING) << "not reached yet";

    // The unconfirmed one stays, Idle, and asks for the resync; the walk goes on to the next removal.
    city->onEnterFrame(1);
    ASSERT_EQ(data()->buildings.count(412000028), 1u);
    EXPECT_EQ(data()->buildings.at(412000028).state, FUN_BUILD_IDLE);
    EXPECT_EQ(city->getBuildingNodeAt(28)->getBuildKey(), 412000028);
    EXPECT_EQ(count(sentNames(), "build.info"), 1);
    EXPECT_EQ(count(sentNames(), "queue.finish"), 1);
    EXPECT_EQ(data()->buildings.count(412000029), 0u);
    EXPECT_TRUE(city->getBuildingNodeAt(29)->isFreePosition());
}

TEST_F(BuildingPassTest, TheMainBuildingReachingLevelThreeChangesTheColoursOnce) {
    HVRFunBuildInfo& main = putJob(400000, 0, FUN_BUILD_UPGRADING, kNow - 1);
    main.level = 2;
    // putJob() made this entry for level 2 out of a level 1 record. The record was just raised to
    // 2, so the entry needs 3, or the upgrade would complete without reaching the level that
    // changes the colours.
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
    // Written with the index operator, which adds the entry when the first completion has removed
    // it; at() would throw in that case.
    data()->buildingsUnderWay[400000000] = next;
    city->onEnterFrame(1);
    EXPECT_EQ(data()->buildings.at(400000000).level, 4);
    EXPECT_EQ(city->colourChanges(), 1);
}

TEST_F(BuildingPassTest, SettledResyncStatesReturnToIdle) {
    putBuilding(400000, 0, 5, "main");
    // Position and state of each record. All three must turn Idle in the one pass that enterCity()
    // runs, so settling a state does not end the walk as a removal does, and none of these states
    // takes its building away.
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

TEST_F(BuildingPassTest, ShowBuildBtnsSelectsABuildingAsIfTapped) {
    putBuilding(400000, 0, 5, "main");
    putBuilding(412000, 18, 1, "farm");
    HVRBuildingScene* city = enterCity();
    struct Case {
        int key;
        bool hasNode;
    };
    for (const Case& c : {Case{412000018, true}, Case{412000019, false}, Case{400000000, true}}) {
        // Entering the city and the cases before have posted notices too. Without clearing the
        // record of them, the comparison below would see more than this one call.
        posts.names.clear();
        posts.objects.clear();
        posts.threads.clear();
        // 7 is a mark that shows whether the call touched the selection: a key with a node resets
        // it to -1, the key 412000019 without a node leaves it at 7. The camera lock is set
        // beforehand for the same reason and has to survive in every case.
        city->setLastSelectedPosition(7);
        city->setUnMoveScence(true);
        city->showBuildBtns(c.key);
        EXPECT_EQ(city->getLastSelectedPosition(), c.hasNode ? -1 : 7) << c.key;
        const std::vector<std::string> expected =
            c.hasNode ? std::vector<std::string>{"MC_" + std::to_string(c.key / 1000)} : std::vector<std::string>{};
        EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange), expected) << c.key;
        EXPECT_TRUE(city->isCameraLocked()) << c.key << ": the selection is the ring logic's, not a tap's";
    }

    // The main building at level 2 or 3 also opens its ring directly, even when the tap itself
    // opens none (an instant finish waits for its reply); other buildings never do.
    struct Level {
        int key;
        int level;
        bool ring;
    };
    for (const Level& c : {Level{400000000, 1, false}, Level{400000000, 2, true}, Level{400000000, 3, true},
                           Level{400000000, 4, false}, Level{412000018, 2, false}}) {
        HVRBuildingScene* scene = enterCity();
        data()->buildings.at(c.key).level = c.level;
        // The pending instant finish keeps the tap itself from opening a ring, which the empty
        // ringOpenings() confirms. A key shown by the button menu can then only come from
        // showBuildBtns(). The last case has level 2 on another type, so the level alone is not
        // enough.
        data()->buildings.at(c.key).instantPending = 1;
        scene->showBuildBtns(c.key);
        ASSERT_TRUE(scene->ringOpenings().empty());
        EXPECT_EQ(scene->getBuildingBtnMenu()->getShownKey(), c.ring ? c.key : 0) << c.key << " level " << c.level;
        // The next case enters a city of its own, so this one must not stay behind and run beside
        // it.
        scene->removeFromParent();
    }
}

TEST_F(BuildingPassTest, TheBubbleCheckFollowsTheTypeAndTheState) {
    constexpr int S = HVRBuildingScene::kShowState;
    constexpr int I = HVRBuildingScene::kIncreasedStatus;
    struct Case {
        int key;
        int state;
        int checks;
    };
    const Case cases[] = {
        // The main building and the types with a state display: Idle or Upgrading.
        {400000000, FUN_BUILD_IDLE, S},
        {400000000, FUN_BUILD_UPGRADING, S},
        {400000000, FUN_BUILD_CONSTRUCTING, 0},
        {402000010, FUN_BUILD_IDLE, S},
        {403000011, FUN_BUILD_UPGRADING, S},
        {411000012, FUN_BUILD_IDLE, S},
        {416000013, FUN_BUILD_UPGRADING, S},
        {417000014, FUN_BUILD_IDLE, S},
        {418000015, FUN_BUILD_IDLE, S},
        {423000006, FUN_BUILD_UPGRADING, S},
        {426000009, FUN_BUILD_IDLE, S},
        {427000016, FUN_BUILD_IDLE, S},
        {431000004, FUN_BUILD_UPGRADING, S},
        {460000037, FUN_BUILD_IDLE, S},
        {463000041, FUN_BUILD_UPGRADING, S},
        {423000006, FUN_BUILD_UPGRADE_DONE, 0},
        {423000006, FUN_BUILD_DEMOLISHING, 0},
        {423000006, FUN_BUILD_IDLE_SYNCED, 0},
        // Resource buildings: the state display only while Idle, the output glow always.
        {412000018, FUN_BUILD_IDLE, S | I},
        {413000019, FUN_BUILD_UPGRADING, I},
        {414000020, FUN_BUILD_CONSTRUCTING, I},
        {415000021, FUN_BUILD_DEMOLISHING, I},
        // Other types: nothing.
        {401000005, FUN_BUILD_IDLE, 0},
        {410000010, FUN_BUILD_IDLE, 0},
        {419000001, FUN_BUILD_IDLE, 0},
        {421000012, FUN_BUILD_UPGRADING, 0},
        {464000040, FUN_BUILD_IDLE, 0},
        {411000, FUN_BUILD_IDLE, 0},
    };
    // The check is a static function of key and state, so the table needs neither a city nor any
    // data.
    for (const Case& c : cases)
        EXPECT_EQ(HVRBuildingScene::bubbleChecksFor(c.key, c.state), c.checks) << c.key << " in " << c.state;
}

TEST_F(BuildingPassTest, TheGuideCountsDownOutsideTheTutorialOnlyAndAVisitRunsNoPass) {
    putBuilding(400000, 0, 5, "main");
    HVRGuideController* guide = HVRGuideController::getInstance();
    HVRBuildingScene* city = enterCity();
    EXPECT_EQ(guide->buildingGuideCountDowns(), 1) << "the first pass comes with the building nodes";
    city->onEnterFrame(1);
    EXPECT_EQ(guide->buildingGuideCountDowns(), 2);
    guide->setCurrentStepId("6120300");
    city->onEnterFrame(1);
    EXPECT_EQ(guide->buildingGuideCountDowns(), 2);
    EXPECT_EQ(city->getPassCount(), 3) << "the rest of the pass still runs";
    // The step is cleared before the visit. Otherwise the count staying at 2 could come from the
    // tutorial and would say nothing about visits.
    guide->setCurrentStepId("");

    HVRBuildingScene* visit = enterCity(10);
    const size_t visitCalls = visit->laterCalls().size();
    visit->onEnterFrame(1);
    EXPECT_EQ(visit->laterCalls().size(), visitCalls) << "no ambience either";
    EXPECT_EQ(guide->buildingGuideCountDowns(), 2);
    EXPECT_EQ(visit->getPassCount(), 0);
    // Neither count can be negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(visit->ambienceCalls().crowFlights + visit->ambienceCalls().sunshines, 0);
}

TEST_F(BuildingPassTest, TheAmbienceFollowsThePassCounter) {
    setLocalTime(12);  // the sun shows by day only
    putBuilding(400000, 0, 5, "main");
    HVRBuildingScene* city = enterCity();  // pass 1
    while (city->getPassCount() < 159) city->onEnterFrame(1);
    // A copy, so it keeps the counts of pass 159 while the scene goes on counting. Crows fly every
    // 30 passes, which makes 150 / 30 = 5 flights by now; the next would come at 180.
    const HVRBuildingScene::AmbienceCalls before = city->ambienceCalls();
    EXPECT_EQ(before.crowFlights, 5) << "at 30, 60, 90, 120 and 150";
    EXPECT_EQ(before.sunshines, 1) << "at 80";
    EXPECT_EQ(before.rains, 0);
    // Each pass first follows the time of day.
    const size_t calls = city->laterCalls().size();
    // This is pass 160. The two calls are looked up by the index taken before it, which also fixes
    // their order.
    city->onEnterFrame(1);
    ASSERT_EQ(city->laterCalls().size(), calls + 2);
    EXPECT_EQ(city->laterCalls()[calls], "checkDayTime");
    EXPECT_EQ(city->laterCalls()[calls + 1], "changeDayOrNight");
    city->onEnterFrame(1);
    EXPECT_EQ(city->getPassCount(), 161);
    EXPECT_EQ(city->ambienceCalls().crowFlights, 5) << "none at 160 or 161";
    city->removeFromParent();

    // At 160 a shower comes when the draw is 0 outside the new-player guide; otherwise the sun.
    int zeroDraw = 1;
    while (HVRMathUtils::getRandomIntWithKey(0, 9, zeroDraw) != 0) ++zeroDraw;
    // The two searches find table indexes whose draw from 0 to 9 is 0 and is not 0. Looking them
    // up keeps the test free of assumptions about the table's content.
    int otherDraw = 1;
    while (HVRMathUtils::getRandomIntWithKey(0, 9, otherDraw) == 0) ++otherDraw;
    struct Case {
        int draw;  ///< the table index the pass draws
        bool newGuide;
        int rains;
        int sunshines;
    };
    for (const Case& c : {Case{zeroDraw, false, 1, 0}, Case{zeroDraw, true, 0, 1}, Case{otherDraw, false, 0, 1}}) {
        HVRBuildingScene* scene = enterCity();
        while (scene->getPassCount() < 159) scene->onEnterFrame(1);
        // Set in each case, so the true of the second does not reach the third. It comes after the
        // 159 passes, so only the pass under test runs with it.
        HVRGuideController::getInstance()->setInNewGuide(c.newGuide);
        HVRMathUtils::resetRandomCounter();
        // Uses up the draws before the wanted one. For index 4 the loop draws three times after
        // the reset, and the pass then gets the fourth. The reset has to come after the earlier
        // passes, since a draw in one of them would move the counter.
        for (int i = 1; i < c.draw; ++i) HVRMathUtils::getRandom(0, 1);
        // The earlier passes have already shown the sun once, so the case compares differences and
        // not totals.
        const HVRBuildingScene::AmbienceCalls at159 = scene->ambienceCalls();
        scene->onEnterFrame(1);
        EXPECT_EQ(scene->ambienceCalls().rains - at159.rains, c.rains) << c.draw << " " << c.newGuide;
        EXPECT_EQ(scene->ambienceCalls().sunshines - at159.sunshines, c.sunshines) << c.draw << " " << c.newGuide;
        scene->removeFromParent();
    }
}

TEST_F(BuildingPassTest, TheGlassCoversTheScreenWhileTheCityBurns) {
    putBuilding(400000, 0, 5, "main");
    HVRWorldController* world = HVRWorldController::getInstance();
    // A fire time later than the world's time means that the city burns; one in the past, as set
    // further down, means that the fire is over.
    data()->cityFireTime = world->getTime() + 60000;
    HVRBuildingScene* city = enterCity();
    ASSERT_NE(city->getFailEffectNode(), nullptr);
    EXPECT_TRUE(city->isGlassShown());
    Node* upper = scene()->getChildByTag(HVRBuildingScene::kGlassUpperTag);
    ASSERT_NE(upper, nullptr);
    EXPECT_EQ(upper->getRotation(), 45);
    ASSERT_NE(scene()->getChildByTag(HVRBuildingScene::kGlassLowerTag), nullptr);
    const size_t shown = scene()->getChildrenCount();
    city->onEnterFrame(1);
    EXPECT_EQ(scene()->getChildrenCount(), shown) << "shown once";

    // The fire ends: the glass goes and the fire node is emptied.
    city->getFailEffectNode()->addChild(Node::create());
    data()->cityFireTime = world->getTime() - 1;
    city->onEnterFrame(1);
    EXPECT_FALSE(city->isGlassShown());
    EXPECT_EQ(scene()->getChildByTag(HVRBuildingScene::kGlassUpperTag), nullptr);
    EXPECT_EQ(scene()->getChildByTag(HVRBuildingScene::kGlassLowerTag), nullptr);
    EXPECT_EQ(city->getFailEffectNode()->getChildrenCount(), 0u);

    // While the fire node holds something, the pass leaves the glass to it.
    city->getFailEffectNode()->addChild(Node::create());
    // The city burns again exactly as at the start, so the child added just before is the only
    // reason left for the glass to stay away.
    data()->cityFireTime = world->getTime() + 60000;
    city->onEnterFrame(1);
    EXPECT_FALSE(city->isGlassShown());
}

class OnlineRewardTest : public BuildingPassTest {
protected:
    // The base class comes first because the rest uses what it prepares, such as writableDir. The
    // main building is put here, so the tests only set the reward time and enter the city.
    void SetUp() override {
        BuildingPassTest::SetUp();
        loadLocalTables("91000004=Take it\n", nullptr);
        particlefiles::writeEffects(writableDir, {"OnlineReward_1", "OnlineReward_2", "OnlineReward_3"});
        HVRParticleController::initParticle();
        putBuilding(400000, 0, 5, "main");
    }
    // A missing label and a node of another class both make the cast null. The text returned then
    // matches no expected text, so a comparison fails with a readable message instead of a crash.
    static std::string labelText(HVRBuildingScene* city) {
        auto* label = dynamic_cast<LabelProtocol*>(city->getAwardLabel());
        return label ? label->getString() : "(no label)";
    }
};

TEST_F(OnlineRewardTest, TheButtonCountsDownToTheRewardAndThenSparkles) {
    struct Case {
        int rewardIn;  ///< seconds from now; the reward time itself is 0 when "none"
        bool none;
        bool visible;
        bool sparkles;
        std::string text;
        Color3B colour;
    };
    // A time that has come and one 30 seconds past look alike. 3725 seconds are 3600 + 2 * 60 + 5
    // and so read "01:02:05". With no reward set at all the button hides and its text is empty,
    // which is not the same as a reward that is due now.
    const Case cases[] = {
        {0, false, true, true, "Take it", Color3B::GREEN},
        {-30, false, true, true, "Take it", Color3B::GREEN},
        {1, false, true, false, "00:00:01", Color3B::WHITE},
        {3725, false, true, false, "01:02:05", Color3B::WHITE},
        {0, true, false, false, "", Color3B::WHITE},
    };
    for (const Case& c : cases) {
        // The first pass runs inside enterCity(), so the reward time must be there before it.
        PortActController::getInstance()->cargoRewardTime = c.none ? 0 : data()->getTimeStamp() + c.rewardIn;
        HVRBuildingScene* city = enterCity();
        // Set again just before a pass, so no second of the clock passes in between.
        PortActController::getInstance()->cargoRewardTime = c.none ? 0 : data()->getTimeStamp() + c.rewardIn;
        city->onEnterFrame(1);
        Node* award = city->getAwardNode();
        ASSERT_NE(award, nullptr);
        ASSERT_NE(city->getAwardLabel(), nullptr);
        EXPECT_EQ(award->isVisible(), c.visible) << c.rewardIn;
        Node* sparkles = award->getChildByTag(HVRBuildingScene::kAwardParticlesTag);
        EXPECT_EQ(sparkles != nullptr, c.sparkles) << c.rewardIn;
        if (sparkles) {
            EXPECT_EQ(sparkles->getPosition(), Vec2(83, 134));
            EXPECT_EQ(sparkles->getLocalZOrder(), 10);
            ASSERT_EQ(sparkles->getChildrenCount(), 3u);
            EXPECT_EQ(sparkles->getChildren().at(0)->getPosition(), Vec2(0, 20));
        }
        EXPECT_EQ(labelText(city), c.text) << c.rewardIn;
        auto* label = dynamic_cast<HVRLabel*>(city->getAwardLabel());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getColor(), c.colour) << c.rewardIn;
        city->removeFromParent();
    }
}

TEST_F(OnlineRewardTest, TheSparklesComeOnceAndGoWhenTheNextRewardIsSet) {
    PortActController* port = PortActController::getInstance();
    port->cargoRewardTime = data()->getTimeStamp();
    HVRBuildingScene* city = enterCity();
    Node* award = city->getAwardNode();
    const size_t children = award->getChildrenCount();
    city->onEnterFrame(1);
    EXPECT_EQ(award->getChildrenCount(), children);

    // 90000 seconds are one day of 86400 plus 3600, which the label writes as "1d 01:00:00". The
    // sparkles from the reward that was due must go in the same pass.
    port->cargoRewardTime = data()->getTimeStamp() + 90000;
    city->onEnterFrame(1);
    EXPECT_EQ(award->getChildByTag(HVRBuildingScene::kAwardParticlesTag), nullptr);
    EXPECT_EQ(labelText(city), "1d 01:00:00");

    // A hidden button is left alone.
    award->setVisible(false);
    // The reward is due again, which would normally change the text and bring the sparkles. Both
    // staying as they were shows that the pass looks at the visibility first.
    port->cargoRewardTime = data()->getTimeStamp();
    city->onEnterFrame(1);
    EXPECT_EQ(labelText(city), "1d 01:00:00");
    EXPECT_EQ(award->getChildByTag(HVRBuildingScene::kAwardParticlesTag), nullptr);
}

TEST_F(BuildingPassTest, AnOrderedConstructionOnAnInnerPositionRefreshesTheTileGlow) {
    putBuilding(400000, 0, 5, "main");
    HVRBuildingScene* city = enterCity();
    // Positions 5 and 16 are inner ones and refresh the glow, 19 is an outer one and does not. The
    // hiding of the particles serves as the sign of a refresh.
    const struct {
        int position;
        int refreshes;
    } cases[] = {{5, 1}, {16, 1}, {19, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        putJob(412000, c.position, FUN_BUILD_CONSTRUCT_ORDERED, kNow + 100);
        // Taken anew for each case. The buildings of earlier cases are already constructing by
        // then and must not cause another refresh, which the last case with its 0 would reveal.
        const int hides = city->particleHides();
        city->onEnterFrame(1);
        EXPECT_EQ(data()->buildings.at(412000000 + c.position).state, FUN_BUILD_CONSTRUCTING);
        EXPECT_EQ(city->particleHides(), hides + c.refreshes);
    }
}

}  // namespace
