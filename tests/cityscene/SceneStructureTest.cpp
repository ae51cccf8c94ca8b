/*
 * Drives a whole city scene through entry, play and exit, and checks which nodes it builds, where
 * they hang, which notifications it follows and what it lets go of. Tests prepare player data,
 * tables and tutorial state first, then enter the city, because much of what they check is decided
 * during entry. Results are read from the node tree, from the scene's list of called operations,
 * from observed posts and from log lines. The controllers are singletons whose state outlasts a
 * scene, so loops over several cases purge or reset what would leak from one case into the next.
 */
#include <algorithm>

#include "cityscene/CitySceneFixture.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRGuideController.h"
#include "scene/building/HVRActBuilding.h"
#include "scene/building/HVRActBuildingBtnMenu.h"
#include "scene/building/HVRBuildingBtnMenu.h"
#include "scene/building/HVRRescueHelicopterBtnMenu.h"
#include "scene/building/HVRTalkTip.h"
#include "scene/building/HVRWall.h"
#include "view/world/HVRCityCrashView.h"
#include "scene/world/HVRWorldController.h"
#include "view/HVRGameUI.h"
#include "support/GoldMinePhase.h"

using namespace engine;

namespace {

// The city scene with the areas 9993 to 9995 in the game database (9995 opens at main level 3,
// the others at 1), an area 9999 that the city layout has no node for, and the barracks of
// position 8 (424000) unlocked by main level 6.
class SceneStructureTest : public CitySceneTest {
protected:
    // The fixture's tables are patched as text and loaded again after the base set-up. The
    // building controller is purged after that load, so that a test starts with one made while the
    // patched tables are in place.
    void SetUp() override {
        CitySceneTest::SetUp();
        std::string database = kSceneDatabase;
        // The row lands in the first group that closes with this exact indentation. The text must
        // be present in the fixture's database: with no match, find returns npos and insert throws
        // out_of_range.
        database.insert(database.find("  </Group>"),
                        "    <ItemSpec id=\"424000\" name=\"n424000\" pic=\"pic424000\" time=\"100\" num=\"1\" "
                        "building=\"400000;6\"/>\n");
        // 9 is the length of the closing tag being replaced. The new text ends with the same tag,
        // so the document stays closed after the added group.
        database.replace(database.find("</tables>"), 9,
                         "  <Group id=\"position_unlock\">\n"
                         "    <ItemSpec id=\"9995\" unlock=\"0\" lv=\"3\"/>\n"
                         "    <ItemSpec id=\"9994\" unlock=\"0\" lv=\"1\"/>\n"
                         "    <ItemSpec id=\"9993\" unlock=\"0\" lv=\"1\"/>\n"
                         "    <ItemSpec id=\"9999\" unlock=\"0\" lv=\"1\"/>\n"
                         "  </Group>\n</tables>\n");
        loadLocalTables(nullptr, database.c_str());
        HVRBuildingController::purgeData();
        // Posts are counted by name later on, so each name has to be observed before the scene is
        // entered; entry already sends some of them.
        for (const char* name : {"msg_person_talk", "PlayerLevelup", "repay.info.init"}) posts.observe(name);
    }
    // The log sink goes first: tests install lambdas that hold a reference to a vector local to
    // the test body, and that vector is gone by now. A line logged during the base tear-down would
    // otherwise write to it.
    void TearDown() override {
        setLogSink(nullptr);
        CitySceneTest::TearDown();
    }

    // The new-player tutorial is needed: its first step is still to come.
    static void needTutorial() {
        // The pending first step has to be set before the city is entered, as entry decides by it
        // what to hide. A failed ASSERT in here returns from this helper alone, not from the test
        // that called it.
        HVRGuideController::getInstance()->setFirstStepPending(true);
        ASSERT_TRUE(HVRGuideController::getInstance()->needGuide());
    }

    // Counts over the scene's whole list, so the result includes calls made during entry. Compare
    // with an earlier count, or use a freshly entered scene.
    static int calls(HVRBuildingScene* city, const std::string& operation) {
        const auto& done = city->laterCalls();
        return static_cast<int>(std::count(done.begin(), done.end(), operation));
    }

    // Every notification the scene follows from entry to exit, with the operation it leads to;
    // an empty operation: a handler of the scene's own whose effect other tests check.
    struct Followed {
        const char* name;
        const char* operation;
    };
    // Entries with an empty operation still take part in the checks of registration and removal;
    // just the count per post is skipped for them.
    static constexpr Followed kFollowed[] = {
        {"msg_funbuild_open", ""},
        {"msg_main_scence_goback", ""},
        {"msg_main_scence_savePos", ""},
        {"msg_main_scence_remove_tmpbuild", ""},
        {"msg_unlock_tile", "unLockTile"},
        {"msg_move_to_position", ""},
        {"msg_troops_change", "refreshSoldiers"},
        {"guide_end", ""},
        {"questStateUpdate", ""},
        {"msg_science_power_add", ""},
        {"msg_init_activity_event", ""},
        {"msg.talk.open", "onShowTalkView"},
        {"msg_change_scence_and_show_harvest", ""},
        {"msg_finish_move_build", ""},
        {"msg.new.time.rwd.end", "onFlyCargoOutPut"},
        {"msg_show_fire_build", "showFireBuild"},
        {"msg_unshow_fire_build", "showUnFireBuild"},
        {"FBLikeResult", "onFBLikeResult"},
        {"msg_leader_state_changed", ""},
        {"msg_altarhero_invoke_success", "altarHeroCome"},
        {"next_day_troop_work", "onGetNextDayRwd"},
        {"beginTrain", "beginTrainSoldier"},
        {"cancleTrain", "cancelTrainSoldier"},
        {"msg_building_selected", ""},
        {"msg_building_unselected", ""},
        {"ModifyNationalFlag", "onNationalFlagModify"},
        {"comp.time.for.paly.timer.refresh", "startTimerCompForPla"},
    };
};

TEST_F(SceneStructureTest, TheSceneFollowsItsNotificationsFromEntryToExitOnly) {
    putBuilding(400000, 0, 3, "main");
    HVRBuildingScene* city = enterCity();
    // Keeps the scene alive past removeFromParent, since the second half of the test still asks it
    // questions. The release at the end balances it.
    city->retain();
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    for (const Followed& followed : kFollowed) {
        EXPECT_TRUE(centre->observerExisted(city, followed.name)) << followed.name;
        if (!*followed.operation) continue;
        // Entry calls some of these operations itself, startTimerCompForPla for one, so the test
        // compares with the count just before the post instead of expecting 1.
        const int before = calls(city, followed.operation);
        centre->postNotification(followed.name);
        // Exactly one more: a handler registered twice would give two more and fail here.
        EXPECT_EQ(calls(city, followed.operation), before + 1) << followed.name << ": once per post";
    }
    centre->postNotification("msg_building_selected");
    EXPECT_TRUE(city->isBuildingSelected());
    centre->postNotification("msg_building_unselected");
    EXPECT_FALSE(city->isBuildingSelected());

    city->removeFromParent();
    // The length of the whole list is kept, not one count per operation, so a call of any recorded
    // kind after the exit shows up.
    const size_t done = city->laterCalls().size();
    for (const Followed& followed : kFollowed) {
        EXPECT_FALSE(centre->observerExisted(city, followed.name)) << followed.name;
        centre->postNotification(followed.name);
    }
    // This name is not in the table, so its absence after the exit is checked by hand.
    EXPECT_FALSE(centre->observerExisted(city, "MSG_GUIDE_SHOW_HERO"));
    EXPECT_EQ(city->laterCalls().size(), done) << "nothing reaches a scene that left";
    EXPECT_FALSE(city->isBuildingSelected());
    city->release();
}

TEST_F(SceneStructureTest, EnteringTellsTheDisplayThePlayersLevelAndPlaysTheCityMusic) {
    // With reward level 4 and player level 5 there is one level-up post on entry; with 5 and 5
    // there is none.
    struct Case {
        int rewardLevel;
        int playerLevel;
        int levelUps;
    };
    for (const Case& c : {Case{4, 5, 1}, Case{5, 5, 0}}) {
        // Both cases run in one test, so the posts of the first would be added to the counts of
        // the second. The audio history is cleared for the same reason.
        posts.names.clear();
        AudioEngine::getInstance()->clearHistory();
        // The two counters belong to singletons and keep growing from case to case, hence the
        // difference of one instead of a fixed number.
        const int crops = HVRGameUI::getInstance()->cropSceneUIs();
        const int resets = HVRGuideController::getInstance()->buildingGuideEntryResets();
        // Levels and harvest text must be in place before enterCity, because the posts checked
        // below are sent while the city is entered.
        data()->levelUpReward = c.rewardLevel;
        data()->playerInfo.level = c.playerLevel;
        data()->harvestEffectKey = "two|parts";
        HVRBuildingScene* city = enterCity();
        EXPECT_EQ(posts.count("PlayerLevelup"), c.levelUps) << c.rewardLevel;
        EXPECT_EQ(posts.count("repay.info.init"), 1);
        EXPECT_EQ(HVRGameUI::getInstance()->cropSceneUIs(), crops + 1);
        EXPECT_EQ(HVRGuideController::getInstance()->buildingGuideEntryResets(), resets + 1);
        const auto& played = AudioEngine::getInstance()->history();
        EXPECT_NE(std::find(played.begin(), played.end(), "playBackgroundMusic(loop) sounds/background/m_city.ogg"),
                  played.end());
        // The time of day is asked on entry and again by the first pass.
        for (const char* operation : {"checkDayTime", "changeDayOrNight"}) EXPECT_EQ(calls(city, operation), 2) << operation;
        for (const char* operation : {"initArrowOnQuest", "showWatchTowerCrash", "clearCurShowGuideBuildId",
                                      "startTimerCompForPla"})
            EXPECT_EQ(calls(city, operation), 1) << operation;
        // The flag is refreshed on entry, and on a later showing (the second case) again by the
        // tutorial's start, which then runs at once.
        EXPECT_EQ(calls(city, "onNationalFlagModify"), c.rewardLevel == 4 ? 1 : 2);
        // One step of half a second is just long enough to pass the 0.45 s delay.
        step(0.5f, 1);
        EXPECT_EQ(data()->harvestEffectKey, "") << "the harvest text is taken 0.45 s after entry";
        // The first city must leave before the next is entered; that second entry then counts as a
        // later showing, which the flag count above depends on.
        city->removeFromParent();
    }
}

TEST_F(SceneStructureTest, TheRingsTheTipAndTheOverlaysWaitInTheirLayers) {
    putBuilding(400000, 0, 3, "main");
    HVRBuildingScene* city = enterCity();
    Layer* rings = city->getRingLayer();
    // The three rings have different types, so each is cast to Node* to let one list hold them.
    for (Node* ring : {static_cast<Node*>(city->getBuildingBtnMenu()), static_cast<Node*>(city->getActBuildingBtnMenu()),
                       static_cast<Node*>(city->getRescueHelicopterBtnMenu())}) {
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->getParent(), rings);
        EXPECT_FALSE(ring->isVisible());
    }
    EXPECT_EQ(rings->getLocalZOrder(), 2018);
    ASSERT_NE(city->getTalkTip(), nullptr);
    EXPECT_EQ(city->getTalkTip()->getParent(), rings);
    // A negative local z draws the tip beneath siblings in the layer that have z 0 or more.
    EXPECT_EQ(city->getTalkTip()->getLocalZOrder(), -1);
    EXPECT_EQ(city->getTalkTip()->getKind(), 0);
    EXPECT_FALSE(city->getTalkTip()->isVisible());
    EXPECT_EQ(city->getSOSBtn(), city->getRescueHelicopterBtnMenu()->getButton(3)) << "the ring's rescue button";
    EXPECT_NE(city->getSOSBtn(), nullptr);

    Node* arrow = city->getGuideArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getParent(), city->getMapLayer());
    EXPECT_EQ(arrow->getLocalZOrder(), 2020);
    EXPECT_FLOAT_EQ(arrow->getRotation(), -90);
    EXPECT_FALSE(arrow->isVisible());
    const Size window = Director::getInstance()->getWinSize();
    EXPECT_EQ(city->getSunNode()->getParent(), city);
    // The sun waits 50 points past the right edge and 50 below the top. In a window of 960 by 640
    // that would be (1010, 590).
    EXPECT_EQ(city->getSunNode()->getPosition(), Vec2(window.width + 50, window.height - 50));

    struct Field {
        int tag;
        Vec2 position;
    };
    for (const Field& field : {Field{9995, {781, 2973}}, Field{9994, {1386, 3025}}, Field{9993, {625, 2807}}}) {
        Sprite* sprite = city->getExploreField(field.tag);
        ASSERT_NE(sprite, nullptr) << field.tag;
        EXPECT_EQ(sprite->getPosition(), field.position) << field.tag;
        EXPECT_FALSE(sprite->isVisible()) << field.tag;
    }
    for (const char* overlay : {"m_sprMapup", "m_sprMapup2"}) {
        Node* node = city->getLayoutMember(overlay);
        ASSERT_NE(node, nullptr) << overlay;
        EXPECT_EQ(node->getParent(), city->getMapLayer()) << overlay;
        EXPECT_EQ(node->getLocalZOrder(), 1501) << overlay;
    }
    Node* fail = city->getLayoutMember("m_failEffectNode");
    EXPECT_EQ(fail->getParent(), city->getMapLayer());
    // Siblings in the map layer are drawn in order of z: the overlays at 1501, the guide arrow at
    // 2020, then this node above both.
    EXPECT_EQ(fail->getLocalZOrder(), 9999);
    EXPECT_EQ(city->getLayoutMember("m_torchNode")->getLocalZOrder(), 2);
    // Just one end of each list is compared. Both lists must hold at least one entry, as front and
    // back on an empty container are undefined.
    EXPECT_EQ(city->getWalkerOffsets(0).front(), Vec2(20, 20));
    EXPECT_EQ(city->getWalkerOffsets(1).back(), Vec2(-70, -90));
    // The counter is checked against a range, 60 up to and including 119, not against one value.
    EXPECT_GE(city->getAmbienceCounter(), 60);
    EXPECT_LT(city->getAmbienceCounter(), 120);
    // The streamed message is evaluated on failure alone, so front() is not called while the list
    // is empty.
    EXPECT_TRUE(city->getMissingMembers().empty()) << city->getMissingMembers().front();
}

TEST_F(SceneStructureTest, TheWallsNodeStandsOnPositionOneAndIsMadeAnewAfterTheWallsUpgrade) {
    putBuilding(400000, 0, 3, "main");
    HVRBuildingScene* city = enterCity();
    // The walls come with a later sheet than the buildings do, so a ready city may not have them
    // yet; two more frames let them arrive.
    pumpFrames(2);
    HVRWall* wall = city->getWallNode();
    ASSERT_NE(wall, nullptr) << "made when the second sheet came";
    EXPECT_EQ(wall->getParent(), city->getPositionNode(1));
    EXPECT_EQ(wall->getTag(), HVRBuildingScene::kWallTag);
    EXPECT_EQ(wall->getLayoutName(), "wall_1_1");
    ASSERT_NE(city->getBuildingNodeAt(1), nullptr) << "position 1 keeps its own node beside the walls";
    EXPECT_EQ(calls(city, "getFriendsData"), 1);

    // The old walls must outlive their removal, both to be asked for their parent and to keep
    // their address taken. Were they freed, the new node could get the same address and the
    // inequality below would mean nothing.
    HVRSafeObject<HVRWall> old = wall;
    city->remakeWallNode();
    EXPECT_EQ(old->getParent(), nullptr);
    ASSERT_NE(city->getWallNode(), nullptr);
    EXPECT_NE(city->getWallNode(), old.get());
    // The lookup by tag returns the first matching child, so an old wall still standing ahead of
    // the new one would be found here instead.
    EXPECT_EQ(city->getPositionNode(1)->getChildByTag(HVRBuildingScene::kWallTag), city->getWallNode());
}

TEST_F(SceneStructureTest, TheOwnCityPutsItsThreeActivityBuildingsOnTheirAnchors) {
    struct Case {
        bool tutorial;
        bool mineWorked;
    };
    // The cases cover an idle mine, a worked mine and the tutorial with an idle mine. Tutorial and
    // mine are not combined.
    for (const Case& c : {Case{false, false}, Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(testing::Message() << "tutorial " << c.tutorial << ", mine worked " << c.mineWorked);
        // Clears the tutorial state an earlier case may have set. The state of tutorial and mine
        // is then chosen before entry, which reads both.
        HVRGuideController::purgeData();
        if (c.tutorial) needTutorial();
        setMinePhase(c.mineWorked ? MinePhase::Working : MinePhase::Idle);
        HVRBuildingScene* city = enterCity();
        // The last column says whether the anchor disappears during the tutorial. The one at
        // m_feiting does not, so it stays visible in all three cases.
        const struct {
            int id;
            const char* anchor;
            bool hides;
        } fixed[] = {{9990002, "m_hdNode", true}, {9990012, "m_feiting", false}, {9990003, "m_goldMineNode", true}};
        for (const auto& entry : fixed) {
            HVRActBuilding* building = city->getFixedActBuilding(entry.id);
            Node* anchor = city->getLayoutMember(entry.anchor);
            ASSERT_NE(building, nullptr) << entry.id;
            EXPECT_EQ(building->getParent(), anchor) << entry.id;
            // The building keeps whole numbers, so the anchor's coordinate is cut, not rounded:
            // 781.6 would become 781.
            EXPECT_EQ(building->getX(), static_cast<int>(anchor->getPositionX())) << entry.id;
            EXPECT_EQ(building->getY(), static_cast<int>(anchor->getPositionY())) << entry.id;
            EXPECT_EQ(building->getZBase(), anchor->getLocalZOrder()) << entry.id;
            EXPECT_EQ(building->getParticleLayer()->getLocalZOrder(), 1505) << entry.id;
            EXPECT_EQ(building->getTileBatch(), city->getTileBatch()) << entry.id;
            EXPECT_EQ(building->getSecondBatch(), nullptr) << entry.id;
            // Hidden just when both hold. In the third case 9990002 and 9990003 are hidden while
            // 9990012 is not; in the first two cases none is.
            EXPECT_EQ(building->isSelfHidden(), c.tutorial && entry.hides) << entry.id;
            EXPECT_EQ(anchor->isVisible(), !(c.tutorial && entry.hides)) << entry.id;
        }
        EXPECT_EQ(city->getFixedActBuilding(9990003)->getTag(), 765);
        Node* flag = city->getGoldMineNode()->getChildByTag(346);
        ASSERT_NE(flag, nullptr);
        EXPECT_EQ(flag->getPosition(), Vec2(220, 160));
        // The flag's node exists in each case; the state of the mine changes its visibility alone.
        EXPECT_EQ(flag->isVisible(), c.mineWorked);
        EXPECT_TRUE(city->getActBuildings().empty()) << "no area buildings in the own city at first";
        EXPECT_EQ(calls(city, "showExploreField"), 1);
        // Leaves before the next case, so that the new city is built under that case's state and
        // not beside the old one.
        city->removeFromParent();
    }
}

TEST_F(SceneStructureTest, AVisitedCityShowsOneBuildingPerClosedAreaWithANode) {
    putBuilding(400000, 0, 3, "main");
    std::vector<std::string> logged;
    setLogSink([&logged](const std::string& line) { logged.push_back(line); });
    // The visit data must be parsed before the visited city is entered, as the areas listed in
    // openedPos get no building there.
    city()->parseVisitInfo(cityDict({{"building", nlohmann::json::array()}, {"openedPos", "9994"}}));
    HVRBuildingScene* visit = enterCity(10);
    ASSERT_TRUE(visit->isBuildingsReady());
    EXPECT_EQ(visit->getFixedActBuilding(9990002), nullptr);
    EXPECT_EQ(visit->getFixedActBuilding(9990003), nullptr);
    // The main building already has the level 3 that 9995 asks for, yet 9995 still has its
    // building: here the list of opened areas decides, not the level.
    for (int area : {9995, 9993}) {
        HVRActBuilding* building = visit->getActBuilding(area);
        ASSERT_NE(building, nullptr) << area;
        Node* areaNode = visit->getAreaNode(area);
        EXPECT_EQ(building->getParent(), areaNode) << area;
        EXPECT_EQ(building->getActivityId(), area);
        EXPECT_EQ(building->getTileBatch(), visit->getLockBatch()) << "the lock batch twice in a visited city";
        // The area's z runs against the node's: a node with local z 5 would give 995, one with 6
        // gives 994.
        EXPECT_EQ(building->getAreaZ(), 1000 - areaNode->getLocalZOrder()) << area;
    }
    EXPECT_EQ(visit->getActBuilding(9994), nullptr) << "opened";
    EXPECT_EQ(visit->getActBuilding(9999), nullptr) << "no node in the layout";
    // Four areas are in the table. 9994 is opened and 9999 has no node, which leaves 9993 and
    // 9995.
    EXPECT_EQ(visit->getActBuildings().size(), 2u);
    // The area without a node must be reported, and just once, instead of being skipped in
    // silence.
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& line) { return line.find("area 9999") != std::string::npos; }),
              1);
    // The own city calls this once on entry; a visited one does not call it.
    EXPECT_EQ(calls(visit, "showExploreField"), 0);
}

TEST_F(SceneStructureTest, AnOpeningMainLevelRemakesTheAreaBuildingsItUnlocks) {
    putBuilding(400000, 0, 1, "main");
    // Without openedPos no area counts as opened, so 9993, 9994 and 9995 all have a building to
    // start with.
    city()->parseVisitInfo(cityDict({{"building", nlohmann::json::array()}}));
    HVRBuildingScene* visit = enterCity(10);
    HVRActBuilding* low = visit->getActBuilding(9994);
    HVRActBuilding* high = visit->getActBuilding(9995);
    ASSERT_NE(low, nullptr);
    ASSERT_NE(high, nullptr);
    // Held across the remake, so that the old building's delete count and parent can still be read
    // and its address is not given to the new one.
    HVRSafeObject<HVRActBuilding> oldLow = low;
    // The main level is 1 here. That meets the requirement of 9994 but not the level 3 of 9995, so
    // one notification shows both outcomes.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification("msg_funbuild_open");
    EXPECT_EQ(oldLow->deleteCount(), 1);
    EXPECT_EQ(oldLow->getParent(), nullptr);
    ASSERT_NE(visit->getActBuilding(9994), nullptr);
    EXPECT_NE(visit->getActBuilding(9994), oldLow.get()) << "unlocked by level 1: made anew";
    EXPECT_EQ(visit->getActBuilding(9994)->getParent(), visit->getAreaNode(9994));
    EXPECT_EQ(visit->getActBuilding(9995), high) << "level 3 needed: kept";

    // An opened area keeps its building.
    visit->getActBuilding(9993)->setOpened(true);
    // Taken after the notification above: 9993 also asks for level 1, so a pointer from before it
    // could name a building that has been replaced.
    HVRActBuilding* opened = visit->getActBuilding(9993);
    // By its level 9993 qualifies for a remake just as 9994 did; the opened mark is what makes
    // this pass leave it alone.
    visit->refreashTile();
    EXPECT_EQ(visit->getActBuilding(9993), opened);

    // Removing the stored area's building; an unknown one changes nothing.
    visit->setActBuildingToRemove(12345);
    visit->onRemoveActBuilding();
    // Still the three areas: the stored id 12345 matches no building, and the removal leaves the
    // list as it was.
    EXPECT_EQ(visit->getActBuildings().size(), 3u);
    visit->setActBuildingToRemove(9993);
    visit->onRemoveActBuilding();
    EXPECT_EQ(visit->getActBuilding(9993), nullptr);
    // The building must leave the node tree as well as the list, or it would go on being drawn on
    // an area the scene no longer knows.
    EXPECT_EQ(visit->getAreaNode(9993)->getChildrenCount(), 0u);
    EXPECT_EQ(opened->deleteCount(), 1);
}

TEST_F(SceneStructureTest, TheActivityCentreComesOnceWhenTheActivitiesOpen) {
    putBuilding(400000, 0, 3, "main");
    // A visited city gets its activity centre when the score event arrives.
    city()->parseVisitInfo(cityDict({{"building", nlohmann::json::array()}}));
    HVRBuildingScene* visit = enterCity(10);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    // The visited city had no activity centre until now; this event makes it and announces it with
    // one msg_person_talk.
    centre->postNotification("msg_init_activity_event");
    HVRActBuilding* made = visit->getFixedActBuilding(9990002);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getParent(), visit->getLayoutMember("m_hdNode"));
    EXPECT_EQ(posts.count("msg_person_talk"), 1);
    centre->postNotification("msg_init_activity_event");
    // The same pointer shows that a repeated event keeps the standing building instead of making a
    // second one over it.
    EXPECT_EQ(visit->getFixedActBuilding(9990002), made);
    EXPECT_EQ(posts.count("msg_person_talk"), 1) << "only when it is made";

    // Before the buildings stand nothing is made.
    HVRBuildingScene* early = HVRBuildingScene::create(10);
    // The scene was created but not added to a parent, so its buildings have not come. The handler
    // is called directly and must leave without making anything.
    early->createActiveBd(nullptr);
    EXPECT_EQ(early->getFixedActBuilding(9990002), nullptr);
}

TEST_F(SceneStructureTest, CameraMovesToTheActivityCentreAndTheGoldMine) {
    putBuilding(400000, 0, 3, "main");
    HVRBuildingScene* city = enterCity();
    // Lets 2.5 s pass, so that work delayed by entry, such as the tutorial's start after 0.5 s, is
    // over before the camera is moved.
    step(0.5f, 5);
    // The middle of each: its anchor's position plus half the building's size.
    auto middle = [city](const char* anchor, int id) {
        const Vec2 at = city->getLayoutMember(anchor)->getPosition();
        const Size size = city->getFixedActBuilding(id)->getContentSize();
        // The cut to a whole number comes after the addition. With 10.6 and 5.6 the sum 16.2 gives
        // 16, while cutting each part first would give 15.
        return Vec2(static_cast<float>(static_cast<int>(at.x + size.width / 2)),
                    static_cast<float>(static_cast<int>(at.y + size.height / 2)));
    };
    const Vec2 mine = middle("m_goldMineNode", 9990003);
    const Vec2 hall = middle("m_hdNode", 9990002);
    city->onMoveToActBuildAndOpen(9990002, 2, 0, false);
    EXPECT_EQ(city->getLastTargetPoint(), hall);
    EXPECT_FLOAT_EQ(city->getMapLayer()->getScale(), 1.0f);

    city->onMoveToActBuildingAndPlay(9990003, true);
    // The camera aims 150 below the mine's middle and the arrow stands 200 below it. For a middle
    // at y 500 the target is 350 and the arrow is at 300.
    EXPECT_EQ(city->getLastTargetPoint(), mine - Vec2(0, 150));
    EXPECT_TRUE(city->getGuideArrow()->isVisible());
    EXPECT_EQ(city->getGuideArrow()->getPosition(), mine - Vec2(0, 200));
    EXPECT_TRUE(city->isKeepArrow());
    // Eleven steps of 0.5 s make 5.5 s, just past the 5 s the arrow stays.
    step(0.5f, 11);
    EXPECT_FALSE(city->getGuideArrow()->isVisible()) << "hidden after 5 s";

    // Other ids move nothing.
    const Vec2 last = city->getLastTargetPoint();
    // 9990012 does have a building in the city, but it is not a camera target; the other ids have
    // no fixed building at all.
    for (int id : {9990012, 9995, 0, -1}) {
        city->onMoveToActBuildAndOpen(id, 2, 0, false);
        city->onMoveToActBuildingAndPlay(id, false);
        EXPECT_EQ(city->getLastTargetPoint(), last) << id;
    }
    // The mark outlasts the arrow's hiding, and the false passed with the unknown ids above did
    // not reach it.
    EXPECT_TRUE(city->isKeepArrow());
}

TEST_F(SceneStructureTest, TheFirstShowingStartsTheTutorialLaterAndLaterShowingsAtOnce) {
    putBuilding(400000, 0, 3, "main");
    struct Case {
        bool tutorial;
        bool npcVisible;
        int hideOutWall;
        int exploreCounter;
    };
    for (const Case& c : {Case{false, true, 0, 0}, Case{true, false, 1, 1}}) {
        SCOPED_TRACE(c.tutorial ? "tutorial needed" : "no tutorial");
        // Purging also puts cityShown back to false, which makes the next entry a first showing;
        // the assertion below guards that.
        HVRBuildingController::purgeData();
        HVRGuideController::purgeData();
        if (c.tutorial) needTutorial();
        ASSERT_FALSE(city()->cityShown);
        HVRBuildingScene* first = enterCity();
        EXPECT_TRUE(city()->cityShown);
        // On a first showing the start is put off, so right after entry the call must not be in
        // the list yet.
        EXPECT_EQ(calls(first, "startGuide"), 0) << "0.5 s later";
        EXPECT_EQ(first->getLayoutMember("m_questNPC")->isVisible(), c.npcVisible);
        EXPECT_EQ(calls(first, "hideBuildOutWall"), c.hideOutWall);
        // The same expected count serves both operations: on a first showing they run together
        // when the tutorial is needed and not at all otherwise.
        EXPECT_EQ(calls(first, "exploreBaseByState"), c.hideOutWall);
        EXPECT_EQ(first->getExploreEffectCounter(), c.exploreCounter);
        EXPECT_EQ(HVRGuideController::getInstance()->sciencePanelOpens(), 1);
        // 0.6 s is past the 0.5 s delay, so the start has run once by now.
        step(0.6f, 1);
        EXPECT_EQ(calls(first, "startGuide"), 1);
        first->removeFromParent();

        // cityShown is now true, so this entry is a later showing. The start belongs to the entry
        // itself, and waiting another 0.6 s must not bring a second one.
        HVRBuildingScene* again = enterCity();
        EXPECT_EQ(calls(again, "startGuide"), 1) << "at once";
        step(0.6f, 1);
        EXPECT_EQ(calls(again, "startGuide"), 1);
        // Zero in both cases: even while the tutorial is needed, a later showing does not do this
        // step.
        EXPECT_EQ(calls(again, "hideBuildOutWall"), 0);
        again->removeFromParent();
    }
}

TEST_F(SceneStructureTest, ALaterShowingHidesTheQuestGiverUpToTheTutorialsStep4077299) {
    putBuilding(400000, 0, 3, "main");
    // Set by hand to make each entry below a later showing without entering the city once
    // beforehand.
    city()->cityShown = true;
    // The step machine has started this login: a start now would end the chain without a step
    // and clear the new-player flag.
    HVRGuideController::getInstance()->start();
    HVRGuideController::getInstance()->setInNewGuide(true);
    struct Case {
        const char* step;
        bool visible;
    };
    // The limit itself still hides the quest giver and the next number shows him; an empty step
    // hides him too. The two ids of twenty digits do not fit in 64 bits, yet must still count as
    // far above and far below the limit.
    for (const Case& c : {Case{"4077299", false}, Case{"", false}, Case{"4077300", true},
                          Case{"99999999999999999999", true}, Case{"-99999999999999999999", false}}) {
        // The step has to be set before entering, since the visibility is checked right after
        // entry.
        HVRGuideController::getInstance()->setCurrentStepId(c.step);
        HVRBuildingScene* city = enterCity();
        EXPECT_EQ(city->getLayoutMember("m_questNPC")->isVisible(), c.visible) << c.step;
        EXPECT_EQ(calls(city, "startGuide"), 1) << c.step;
        city->removeFromParent();
    }
}

TEST_F(SceneStructureTest, HeroesOfStatusTwoBobInTheHarbourUpToFour) {
    for (int i = 0; i < 6; ++i) {
        HVRHeroInfo hero;
        // Six heroes, of which the one at index 1 has status 1. That leaves five of status 2 for
        // four places, so the upper bound is reached.
        hero.setHeroStatus(i == 1 ? 1 : 2);
        data()->heroes["30000" + std::to_string(i)] = hero;
    }
    HVRBuildingScene* city = enterCity();
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(city->getLayoutMember("hero" + std::to_string(i))->isVisible()) << i;
        EXPECT_TRUE(city->getLayoutMember("hero" + std::to_string(i) + "_wave")->isVisible()) << i;
        // Being visible is not enough: a running action is what shows that the hero moves.
        EXPECT_GT(city->getLayoutMember("hero" + std::to_string(i))->getNumberOfRunningActions(), 0u) << i;
    }
    EXPECT_EQ(city->getHangmu(), city->getLayoutMember("hero1"));
    city->removeFromParent();

    // None while the tutorial is needed.
    needTutorial();
    // The heroes are still in the data, so here the tutorial alone keeps all four places empty.
    HVRBuildingScene* tutorial = enterCity();
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(tutorial->getLayoutMember("hero" + std::to_string(i))->isVisible()) << i;
}

TEST_F(SceneStructureTest, ADestroyedCityShowsItsCrashViewOnTheRunningScene) {
    // The own city point's x: negative while the city has no place.
    for (float value : {0.0f, -1.0f}) {
        // The point must be set before create, because the view is shown during creation; the city
        // itself is not added to the scene in this test.
        HVRWorldController::getInstance()->setOwnCityPoint(Vec2(value, value));
        const size_t before = scene()->getChildrenCount();
        HVRBuildingScene* city = HVRBuildingScene::create(1);
        ASSERT_NE(city, nullptr);
        size_t views = 0;
        // The comparison gives a bool, which adds 1 for each crash view among the children and 0
        // for other nodes.
        for (Node* child : scene()->getChildren()) views += dynamic_cast<HVRCityCrashView*>(child) != nullptr;
        EXPECT_EQ(views, value < 0 ? 1u : 0u) << value;
        // The total is checked too, so nothing but the crash view may have been added. An x of 0
        // counts as having a place; -1 does not.
        EXPECT_EQ(scene()->getChildrenCount(), before + (value < 0 ? 1 : 0)) << value;
    }
    // A second start over the shown view adds none.
    const size_t shown = scene()->getChildrenCount();
    // The own point is still -1 from the last case, so this creation would show a view if one were
    // not standing already.
    ASSERT_NE(HVRBuildingScene::create(1), nullptr);
    EXPECT_EQ(scene()->getChildrenCount(), shown);
}

TEST_F(SceneStructureTest, LateSheetCallbacksAfterLeavingBuildNothing) {
    putBuilding(400000, 0, 3, "main");
    // Sheets not loaded yet: their callbacks come after the scene has left.
    for (int sheet : {10, 13})
        SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("Imperial/Imperial_" + std::to_string(sheet) + ".plist");
    HVRBuildingScene* left = HVRBuildingScene::create(1);
    // After leaving its parent the scene has no other sure owner, and it is used until the release
    // below.
    left->retain();
    scene()->addChild(left);
    // Added and removed without a frame in between, so the scene is gone before the sheets can
    // finish loading.
    left->removeFromParent();
    // The callbacks are called by hand, as if their sheets arrived late. The frames pumped
    // afterwards let the real ones arrive as well.
    left->buildingCallBack(nullptr);
    left->wallCallBack(nullptr);
    left->createActiveBd(nullptr);
    pumpFrames(3);
    EXPECT_FALSE(left->isBuildingsReady());
    EXPECT_EQ(left->getWallNode(), nullptr);
    EXPECT_EQ(left->getTalkTip(), nullptr);
    EXPECT_EQ(left->getFixedActBuilding(9990002), nullptr);
    // Position 1 is where both the walls and a building would stand, so an empty node there rules
    // out either.
    EXPECT_EQ(left->getPositionNode(1)->getChildrenCount(), 0u);
    left->release();

    // A city left after its buildings stood lets go of what they added.
    HVRBuildingScene* city = enterCity();
    pumpFrames(2);
    city->retain();
    // Held so that the delete count can be read once the city has dropped the building.
    HVRSafeObject<HVRActBuilding> mine = city->getFixedActBuilding(9990003);
    ASSERT_NE(mine.get(), nullptr);
    city->removeFromParent();
    EXPECT_EQ(city->getWallNode(), nullptr);
    EXPECT_EQ(city->getFixedActBuilding(9990003), nullptr);
    EXPECT_EQ(mine->deleteCount(), 1);
    // Leaving empties the map layer, though the retained scene object itself is still alive.
    EXPECT_EQ(city->getMapLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(calls(city, "removeAlarmArrow"), 1);
    city->release();
}

TEST_F(SceneStructureTest, ALayoutWithoutSomeMembersIsLoggedOnceAndTheCityStillOpens) {
    // A city layout of positions and badge anchors alone, without the activity anchors.
    nlohmann::json children = nlohmann::json::array();
    for (int position = 0; position < HVRBuildingScene::kPositions; ++position) {
        // Each position gets its node and its badge anchor, spaced by 100 so that no two coincide:
        // m_node3 stands at (300, 500).
        children.push_back({{"class", "Node"},
                            {"member", "m_node" + std::to_string(position)},
                            {"properties", {{"position", {100 * position, 500}}}}});
        children.push_back({{"class", "Node"}, {"member", "buildLv" + std::to_string(position)}});
    }
    children.push_back({{"class", "Node"}, {"member", "m_feiting"}, {"properties", {{"position", {300, 300}}}}});
    // The opposite case: the layout has a member that the scene does not ask for.
    children.push_back({{"class", "Node"}, {"member", "m_noSuchMember"}});
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the city is entered and needs the layout.
    std::ofstream(writableDir + "ccbi/buildingscene_3.ccbi")
        << nlohmann::json{{"root", {{"class", "Node"}, {"children", children}}}}.dump();
    putBuilding(400000, 0, 3, "main");
    std::vector<std::string> logged;
    setLogSink([&logged](const std::string& line) { logged.push_back(line); });
    HVRBuildingScene* city = enterCity();
    // Three seconds of running give the scene time to ask for the absent members again; the counts
    // below must still be 1.
    step(1.0f, 3);
    setLogSink(nullptr);

    ASSERT_TRUE(city->isBuildingsReady());
    EXPECT_NE(city->getBuildingNode(400000000), nullptr);
    for (int position = 0; position < HVRBuildingScene::kPositions; ++position)
        EXPECT_NE(city->getBuildingNodeAt(position), nullptr) << position;
    auto linesNaming = [&logged](const std::string& member) {
        return std::count_if(logged.begin(), logged.end(), [&member](const std::string& line) {
            // The name is matched together with the words around it. A line about hero1_wave
            // therefore does not count for hero1.
            return line.find("member " + member + " is missing") != std::string::npos;
        });
    };
    for (const char* missing : {"m_hdNode", "m_goldMineNode", "m_lingzhuNode", "m_failEffectNode", "hero1",
                                "m_fieldExplorerNode"}) {
        EXPECT_EQ(linesNaming(missing), 1) << missing;
        EXPECT_NE(std::find(city->getMissingMembers().begin(), city->getMissingMembers().end(), missing),
                  city->getMissingMembers().end())
            << missing;
    }
    // Members that the layout does have must leave no line, so the log names the absent ones
    // alone.
    EXPECT_EQ(linesNaming("m_feiting"), 0);
    EXPECT_EQ(linesNaming("buildLv0"), 0);
    EXPECT_EQ(city->getLayoutMember("m_noSuchMember"), nullptr) << "a name outside the table is not bound";
    EXPECT_EQ(city->getFixedActBuilding(9990002), nullptr);
    EXPECT_EQ(city->getFixedActBuilding(9990003), nullptr);
    ASSERT_NE(city->getFixedActBuilding(9990012), nullptr) << "the anchor that exists has its building";
    // With its node absent from the layout the field reads as null, which callers of
    // getExploreField must expect.
    EXPECT_EQ(city->getExploreField(9995), nullptr);
    // The walls need nothing but the node of position 1, which this layout has.
    EXPECT_NE(city->getWallNode(), nullptr);
}

TEST_F(SceneStructureTest, AnOpenedBuildingReadiesTheLocksItsLevelReachesAndRepairsTheRuinsItUnlocks) {
    putBuilding(400000, 0, 4, "main");
    putBuilding(403000, 4, 1, "research");  // opens at main level 5
    HVRBuildingScene* own = enterCity();
    // The key is the building's id times 1000 plus its position: 403000 at position 4 gives
    // 403000004, and the main building at position 0 is 400000000.
    HVRBuilding* research = own->getBuildingNode(403000004);
    HVRBuilding* ruin = own->getBuildingNodeAt(8);
    ASSERT_NE(research, nullptr);
    ASSERT_NE(ruin, nullptr);
    ASSERT_NE(research->getLockSprite(), nullptr);
    ASSERT_NE(ruin->getRepairButton(), nullptr);
    // The main level is 4, one short of what the research building needs, so the change in the
    // first step is a real one.
    EXPECT_FALSE(research->isLockReady());
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();

    struct Step {
        const char* name;
        int mainLevel;
        const char* tutorialStep;
        bool lockReady;
        bool repairShown;
    };
    // The steps run on one city and build on each other: the research lock stays ready once it is.
    // The second and third differ in the tutorial step alone, which isolates its effect on the
    // ruin.
    for (const Step& step : {Step{"level 5 opens the research lock", 5, "", true, false},
                             Step{"level 6 during the tutorial leaves the ruin", 6, "6010100", true, false},
                             Step{"level 6 outside the tutorial repairs the ruin", 6, "", true, true}}) {
        SCOPED_TRACE(step.name);
        // Changing the data does not tell the scene anything; the notification posted below makes
        // it look at the new level.
        data()->buildings.at(400000000).level = step.mainLevel;
        HVRGuideController::getInstance()->setCurrentStepId(step.tutorialStep);
        centre->postNotification("msg_funbuild_open");
        EXPECT_EQ(research->isLockReady(), step.lockReady);
        ASSERT_NE(research->getLockSprite(), nullptr);
        EXPECT_GT(research->getLockSprite()->getNumberOfRunningActions(), 0u) << "the lock jumps";
        EXPECT_EQ(ruin->getRepairButton()->isVisible(), step.repairShown);
        // The lock must be gone exactly when the repair button shows; a ruin with both or with
        // neither fails.
        EXPECT_EQ(ruin->getLockSprite() == nullptr, step.repairShown);
    }
    // The guide controller outlives the city, so the step is put back to empty at the end.
    HVRGuideController::getInstance()->setCurrentStepId("");
}

TEST_F(SceneStructureTest, TheBuildingsComeWithTheDefenceFailGlassWithoutWaitingForAPass) {
    putBuilding(400000, 0, 5, "main");
    // The fire's time lies ahead of the clock, so the city still counts as burning when it is
    // entered.
    data()->cityFireTime = HVRWorldController::getInstance()->getTime() + 60000;
    // A visited city runs no pass: the glass comes with its buildings.
    city()->parseVisitInfo(cityDict({{"building", nlohmann::json::array()}}));
    HVRBuildingScene* visit = enterCity(10);
    // With no pass run so far, the glass checked below can only have come with the buildings.
    EXPECT_EQ(visit->getPassCount(), 0);
    ASSERT_NE(visit->getFailEffectNode(), nullptr);
    EXPECT_EQ(visit->getFailEffectNode()->getParent(), visit->getMapLayer());
    EXPECT_TRUE(visit->isGlassShown());
    // The upper glass hangs on the running scene, not on the city, so it does not vanish with the
    // city node. Leaving has to take it away separately, which the last check covers.
    EXPECT_NE(scene()->getChildByTag(HVRBuildingScene::kGlassUpperTag), nullptr);
    visit->removeFromParent();
    EXPECT_EQ(scene()->getChildByTag(HVRBuildingScene::kGlassUpperTag), nullptr) << "leaving takes it away";
}

TEST_F(SceneStructureTest, TheWallsFadeOutTakesTheStoredAreaBuildingAway) {
    putBuilding(400000, 0, 1, "main");
    city()->parseVisitInfo(cityDict({{"building", nlohmann::json::array()}}));
    HVRBuildingScene* visit = enterCity(10);
    // Readiness of the buildings does not promise the walls, so the test waits for them, within a
    // limit, before using the node.
    pumpUntil([visit] { return visit->getWallNode() != nullptr; }, 10);
    ASSERT_NE(visit->getWallNode(), nullptr);
    HVRSafeObject<HVRActBuilding> area = visit->getActBuilding(9994);
    ASSERT_NE(area.get(), nullptr);
    // The stored id is what links the two: the walls are not told which area is meant, so it has
    // to be set before they fade.
    visit->setActBuildingToRemove(9994);
    visit->getWallNode()->playFadeOut();
    // Checked without a frame in between, so the removal must have happened within playFadeOut.
    EXPECT_EQ(visit->getActBuilding(9994), nullptr);
    EXPECT_EQ(area->deleteCount(), 1);
    // Just the stored area goes; its neighbours keep their buildings.
    EXPECT_NE(visit->getActBuilding(9993), nullptr);
}

TEST_F(SceneStructureTest, ATappedBuildingOpensTheRingWhereItIsAskedForExceptTheLowPrison) {
    putBuilding(400000, 0, 5, "main");
    HVRBuildingScene* own = enterCity();
    HVRBuildingBtnMenu* ring = own->getBuildingBtnMenu();
    ASSERT_NE(ring, nullptr);
    own->onShowBtnsView(120, 340, 412000018);
    // The shown key and the position are both taken over from the request, so the ring stands at
    // the point that was passed in.
    EXPECT_EQ(ring->getShownKey(), 412000018);
    EXPECT_EQ(ring->getPosition(), Vec2(120, 340));
    own->onShowBtnsView(50, 60, 461000010);
    // The main building has level 5. The request for the prison is turned away before the ring
    // changes, so the ring still shows the key from the first call.
    EXPECT_EQ(ring->getShownKey(), 412000018) << "the prison below main level 6 gets a hint";
}

}  // namespace
