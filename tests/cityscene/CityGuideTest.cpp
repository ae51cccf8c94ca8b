/*
 * Drives the city scene's tutorial helpers end to end: the building bubble, the quest arrow and
 * its delay, automatic taps, goings-to, the guide end and the zombie alarm. Where table values
 * matter, a test loads them first, then enters the city through the scene controller, and then
 * runs frames by hand so that timed effects can be checked at chosen moments. Results are read
 * from the scene's getters, its child nodes, stored UserDefault strings and logged notifications.
 * Guide step, stored strings and dialogs live in singletons outside the city, so each test sets
 * what it depends on before the call it checks.
 */
#include <gtest/gtest.h>

#include "support/QuestFill.h"

#include <string>
#include <vector>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRMathUtils.h"
#include "cityscene/CitySceneFixture.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRTaskController.h"
#include "scene/building/HVRBuildingBtnMenu.h"
#include "scene/building/HVRBuildingGuide.h"
#include "scene/battle/HVRFirstBattle.h"
#include "scene/building/HVRZombieManager.h"
#include "support/PostLog.h"
#include "view/HVRGameUI.h"
#include "view/dialog/HVRToolCreateDlg.h"
#include "view/dialog/hero/HeroView.h"

using namespace engine;

namespace {

// The own city as the current scene, with guide ids 3 to 7 (only 4 belongs to the farm) and the
// quest-notice settings of the case.
class CityGuideTest : public CitySceneTest {
protected:
    // Building keys are type * 1000 + position: the farm of type 412000 at position 18 becomes
    // 412000018, the tower at position 5 becomes 417000005. The tests use both the bare position
    // and the full key. No building of type 403000 is placed, so four of the five guide ids in the
    // table find nothing to sit on.
    void SetUp() override {
        CitySceneTest::SetUp();
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(kTexture, Rect(0, 0, 40, 40)),
                                                        HVRBuildingGuide::kIcon);
        putBuilding(400000, 0, 5, "main");
        putBuilding(412000, 18, 1, "farm");
        putBuilding(417000, 5, 1, "tower");
    }

    // Both arguments are pasted into the XML unescaped. The range is the bare attribute value,
    // such as "3;7", while questNotice must be whole attributes, such as base_time="10", or empty
    // for a record that has no settings at all. Call it before currentCity(), as the tests do, so
    // that the city is entered with these tables in place.
    static void loadGuideTables(const std::string& range, const std::string& questNotice) {
        const std::string tables = std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<tables>\n"
                                 "  <Group id=\"guide\">\n"
                                 "    <ItemSpec id=\"14000000\" randomRange=\"") + range + "\"/>\n"
                                 "    <ItemSpec id=\"3\" buildId=\"403000\"/>\n"
                                 "    <ItemSpec id=\"4\" buildId=\"412000\" plot=\"plot_a\"/>\n"
                                 "    <ItemSpec id=\"5\" buildId=\"403000\"/>\n"
                                 "    <ItemSpec id=\"6\" buildId=\"403000\"/>\n"
                                 "    <ItemSpec id=\"7\" buildId=\"403000\"/>\n"
                                 "  </Group>\n"
                                 "  <Group id=\"quest_notice\">\n"
                                 "    <ItemSpec id=\"7000001\" " + questNotice + "/>\n"
                                 "  </Group>\n</tables>\n";
        loadLocalTables(nullptr, tables.c_str());
    }

    // Enters the city the way the game does, so that it is also the one the scene controller hands
    // out. It returns a value, so it cannot use ASSERT macros; it reports a missing city and
    // returns null, and the caller has to assert before using the pointer.
    HVRBuildingScene* currentCity() {
        HVRSceneController* scenes = HVRSceneController::getInstance();
        // Tests that loop over cases come here more than once. Emptying the level first keeps the
        // city of the last case from staying beside the new one.
        if (Node* level = scenes->getLevelNode(0)) level->removeAllChildren();
        scenes->doSceneInit(HVRSceneController::kCitySceneId, false, false, false, -1);
        HVRBuildingScene* city = scenes->getBuildingScene();
        EXPECT_NE(city, nullptr);
        // The result of the wait is not looked at: a city whose buildings are not ready in time is
        // returned all the same, and the checks of the test then fail.
        if (city) pumpUntil([city] { return city->isBuildingsReady(); }, 10);
        return city;
    }

    static void run(float seconds) {
        // Frames are a fixed 1/60 s, independent of the real clock. Adding 0.5 rounds to the
        // nearest frame, so 5.1 s gives 306 frames even when the float product lands just under
        // 306.
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame)
            Director::getInstance()->mainLoop(1 / 60.f);
    }

    // Sets the table's counter so that the next getRandomInt(lo, hi) answers want.
    static bool nextRandomIs(int lo, int hi, int want) {
        // Tries each possible offset into the random sequence: reset, draw skip numbers away, then
        // look at the next one. This relies on the sequence being the same after each reset. False
        // means that no offset gives the wanted number, so callers must assert the result.
        for (int skip = 0; skip < HVRMathUtils::kRandomTableSize; ++skip) {
            HVRMathUtils::resetRandomCounter();
            for (int i = 0; i < skip; ++i) HVRMathUtils::getRandom(0, 1);
            if (HVRMathUtils::getRandomInt(lo, hi) != want) continue;
            // The draw that matched has already moved the counter on, so the same reset and skips
            // are repeated. The next draw by the scene is then the matching one.
            HVRMathUtils::resetRandomCounter();
            for (int i = 0; i < skip; ++i) HVRMathUtils::getRandom(0, 1);
            return true;
        }
        return false;
    }
};

// The order runs from the start up to hi and then from lo up to just before the start, so each id
// comes once: 3 to 7 from 6 gives 6, 7, then 3, 4, 5.
TEST_F(CityGuideTest, TheGuideRangeIsVisitedFromTheRandomStartAndWraps) {
    struct Case {
        int lo, hi, start;
        std::vector<int> ids;
    };
    // The last two cases must give an empty order: start 8 lies beyond the range, and in 7 to 3
    // the bounds are reversed, even though 5 lies between them.
    for (const Case& c : {Case{3, 7, 6, {6, 7, 3, 4, 5}}, Case{3, 7, 3, {3, 4, 5, 6, 7}}, Case{5, 5, 5, {5}},
                          Case{3, 7, 8, {}}, Case{7, 3, 5, {}}})
        EXPECT_EQ(HVRBuildingScene::funBuildGuideOrder(c.lo, c.hi, c.start), c.ids) << c.lo << ";" << c.hi << " from " << c.start;
}

// With the start forced to 6, ids 6, 7 and 3 name type 403000, which the city lacks, so the search
// passes over them. Id 4 names the farm, and id 5 is then not reached. Without the farm all five
// ids are tried and no bubble appears.
TEST_F(CityGuideTest, AGuideBubbleGoesOnTheFirstBuildingThatTakesOne) {
    struct Case {
        const char* range;
        bool farmOwned;
        bool shown;
        std::vector<int> visited;
    };
    const Case cases[] = {
        {"3;7", false, false, {6, 7, 3, 4, 5}},  // no building of any type takes it
        {"3;7", true, true, {6, 7, 3, 4}},       // the farm takes id 4 and ends the search
        {"5", true, false, {}},                  // one number: no look at the buildings
        {"", true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.range) + (c.farmOwned ? " farm" : ""));
        loadGuideTables(c.range, "");
        // The farm comes from SetUp or from the case before, so it is taken out first and put back
        // only when the case wants it. Both must happen before the city is entered, because the
        // buildings are made on entry.
        data()->buildings.erase(412000018);
        if (c.farmOwned) putBuilding(412000, 18, 1, "farm");
        HVRBuildingScene* city = currentCity();
        ASSERT_NE(city, nullptr);
        // Has to come after the city is entered and directly before the bubble is asked for, since
        // any draw in between would move the counter off the wanted start.
        ASSERT_TRUE(nextRandomIs(3, 7, 6));
        EXPECT_EQ(city->addFunBuildGuide(), c.shown);
        EXPECT_EQ(city->lastFunBuildGuideVisit(), c.visited);
        // The scene remembers the position of the bubble's building, here the farm's 18, and uses
        // -1 when no bubble is shown. Removing the bubble has to clear both the node on the
        // building and this position.
        EXPECT_EQ(city->getCurShowGuideBuildPos(), c.shown ? 18 : -1);
        if (c.shown) {
            HVRBuilding* farm = city->getBuildingNode(412000018);
            ASSERT_NE(farm, nullptr);
            EXPECT_NE(farm->getGuide(), nullptr);
            city->removeFunBuildGuide();
            EXPECT_EQ(farm->getGuide(), nullptr);
            EXPECT_EQ(city->getCurShowGuideBuildPos(), -1);
        }
    }
}

// Each going-to adds add_time to the delay, and the sum is cut at max_time. From 10 in steps of 3
// come 13, 16, 19, and then 22 is cut to 20 and stays there. With a limit of 30 the same five
// calls end at 25, still uncut.
TEST_F(CityGuideTest, GoingsToAfterAShownArrowGrowTheDelayUpToTheConfiguredLimit) {
    struct Case {
        const char* notice;
        std::vector<int> delays;
    };
    const Case cases[] = {
        {"base_time=\"10\" add_time=\"3\" max_time=\"20\"", {13, 16, 19, 20, 20}},
        {"base_time=\"10\" add_time=\"3\" max_time=\"30\"", {13, 16, 19, 22, 25}},
        {"base_time=\"10\" add_time=\"3\" max_time=\"0\"", {13, 16, 19, 20, 20}},  // below 1: 20
        {"base_time=\"10\" add_time=\"3\"", {13, 16, 19, 20, 20}},                 // unset: 20
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice);
        loadGuideTables("3;7", c.notice);
        HVRBuildingScene* city = currentCity();
        ASSERT_NE(city, nullptr);
        EXPECT_EQ(city->getQuestArrowDelay(), 10);
        // The growth depends on an arrow having been shown, so a going-to before that must leave
        // the delay at base_time.
        city->onMoveToBuildAndPlay(5, false);
        EXPECT_EQ(city->getQuestArrowDelay(), 10) << "no arrow was shown yet";

        // The quest icon is made visible before the arrow is asked for. The assertion below guards
        // the rest of the case: if the arrow had not shown, the delays would stay at 10 for the
        // wrong reason. One showing is enough for all five goings-to.
        HVRGameUI::getInstance()->m_questIcon->setVisible(true);
        city->showArrowOnQuest();
        ASSERT_TRUE(city->isQuestArrowShown());
        std::vector<int> delays;
        for (int i = 0; i < 5; ++i) {
            city->onMoveToBuildAndPlay(5, false);
            delays.push_back(city->getQuestArrowDelay());
        }
        EXPECT_EQ(delays, c.delays);
    }
}

// An explicit zero is replaced just like a missing value, and each setting has its own default. A
// step of 0 taken literally would never lengthen the delay, and a limit of 0 would leave no room
// for one.
TEST_F(CityGuideTest, TheQuestSettingsBelowOneTakeTheirDefaults) {
    loadGuideTables("3;7", "base_time=\"0\" add_time=\"0\" max_time=\"0\" base_limit_level=\"0\"");
    HVRBuildingScene* city = currentCity();
    ASSERT_NE(city, nullptr);
    const auto settings = city->getQuestArrowSettings();
    EXPECT_EQ(settings.delay, 3);
    EXPECT_EQ(settings.step, 2);
    EXPECT_EQ(settings.limit, 20);
    EXPECT_EQ(settings.unlockLevel, 5);
}

// Follows one arrow through its life: hidden during the countdown, shown at its end, hidden again
// by a tutorial step, then removed, made anew and held back until the guide arrow is gone.
TEST_F(CityGuideTest, TheQuestArrowShowsAfterItsCountdownAndHidesDuringTheTutorial) {
    loadGuideTables("3;7", "base_time=\"4\" add_time=\"3\" max_time=\"20\"");
    UserDefault::getInstance()->setBoolForKey("TASK_TIPS_ON", true);
    HVRGameUI::getInstance()->m_questIcon->setVisible(true);
    // Created before the city so that no post is missed. The log keeps growing, which is why the
    // second check expects both the "1" for shown and the "0" for hidden.
    PostLog posts({"msg_play_quest_rect"});
    HVRBuildingScene* city = currentCity();
    ASSERT_NE(city, nullptr);
    Node* arrow = city->getQuestArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getParent(), scene());
    EXPECT_EQ(arrow->getLocalZOrder(), 99999);
    // The countdown starts from base_time, 4 s. After 2.5 s it is still running; the next 3 s
    // bring the total to 5.5 s, which is past it.
    run(2.5f);
    EXPECT_FALSE(arrow->isVisible());
    run(3);
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_EQ(posts.objectsOf("msg_play_quest_rect"), std::vector<std::string>{"1"});

    // Any non-empty step id would mean that a tutorial is running; this one hides the arrow and
    // puts the countdown back to the full 4 s, so the player's idle time starts over afterwards.
    HVRGuideController::share()->setCurrentStepId("4070100");
    run(1.2f);
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_EQ(posts.objectsOf("msg_play_quest_rect"), (std::vector<std::string>{"1", "0"}));
    EXPECT_EQ(city->getQuestArrowCountdown(), 4);

    // While the first build quest is recommended the arrow needs no idle time and a going-to
    // does not grow the delay.
    Dictionary* quest = Dictionary::create();
    quest->setObject(String::create("2102501"), "id");
    fillRecommendedQuest(quest);
    EXPECT_EQ(city->getQuestArrowTime(), 0);
    city->onMoveToBuildAndPlay(5, false);
    EXPECT_EQ(city->getQuestArrowDelay(), 4);
    city->removeArrowOnQuest();
    EXPECT_EQ(city->getQuestArrowCountdown(), 0);
    city->initArrowOnQuest();
    // Fetched again because the arrow was removed and set up anew; the old pointer must not be
    // used after that.
    arrow = city->getQuestArrow();
    HVRGuideController::share()->setCurrentStepId("");
    run(1.2f);
    EXPECT_FALSE(arrow->isVisible()) << "not while the guide arrow shows";
    // The going-to above was made while a tutorial step was set, and that put up the guide arrow.
    // Ending the step does not take this arrow away, so it is hidden by hand before the quest
    // arrow can show.
    city->hideFlyArrow(0);
    run(1.2f);
    EXPECT_TRUE(arrow->isVisible());
    fillRecommendedQuest(nullptr);
}

// The number after "MC_" may be a position or a building type: 5 is the tower's position and
// 417000 its type, and both lead to the same tap. Position 45 has no building here, and a
// parameter without a number names nothing, so these must leave selection, touches and ring
// untouched.
TEST_F(CityGuideTest, AutomaticPassTapsTheNamedPositionOrBuildingAndNothingElse) {
    struct Case {
        const char* param;
        int tapped;  // -1: nothing
    };
    for (const Case& c : {Case{"MC_5", 5}, Case{"MC_417000", 5}, Case{"MC_45", -1}, Case{"MC", -1},
                          Case{"", -1}}) {
        SCOPED_TRACE(c.param);
        HVRBuildingScene* city = currentCity();
        ASSERT_NE(city, nullptr);
        // Touches are not free at once after entering the city. Waiting for them makes sure that a
        // lock seen later was set by the tap and not left over from the entry.
        run(0.6f);
        ASSERT_TRUE(city->isTouchUnlocked());
        // Openings are counted from here, so a ring opened earlier cannot be taken for the result
        // of the tap.
        const size_t openings = city->ringOpenings().size();
        city->autoClickGuideArea(c.param);
        if (c.tapped < 0) {
            EXPECT_EQ(city->getLastSelectedPosition(), -1);
            EXPECT_TRUE(city->isTouchUnlocked());
            // A ring opens with some delay after a tap, so the negative cases wait as long as the
            // positive one does before they conclude that none came.
            run(0.3f);
            EXPECT_EQ(city->ringOpenings().size(), openings);
            continue;
        }
        EXPECT_EQ(city->getLastSelectedPosition(), c.tapped);
        // The tap locks all touches and single touches separately. The check at 0.3 s finds single
        // touches back and the ring opened, the one at 0.6 s finds the general lock released too.
        EXPECT_FALSE(city->isTouchUnlocked());
        EXPECT_TRUE(city->isSingleTouchLocked());
        run(0.3f);
        EXPECT_FALSE(city->isSingleTouchLocked()) << "single touches come back after 0.2 s";
        ASSERT_EQ(city->ringOpenings().size(), openings + 1);
        EXPECT_EQ(city->ringOpenings().back().key, 417000005);
        run(0.3f);
        EXPECT_TRUE(city->isTouchUnlocked()) << "touches come back after 0.5 s";
    }
}

// Each call raises the counter by one and plays the stage of the new value. Starting at n, two
// calls play n + 1 and n + 2, so the expected stages are worked out from the counter read at the
// start.
TEST_F(CityGuideTest, AutomaticPassPlaysTheNextExploreStage) {
    HVRBuildingScene* city = currentCity();
    ASSERT_NE(city, nullptr);
    const int counter = city->getExploreEffectCounter();
    city->autoClickGuideArea("baseExplore");
    city->autoClickGuideArea("baseExplore");
    EXPECT_EQ(city->getExploreEffectCounter(), counter + 2);
    EXPECT_EQ(city->exploreBaseStages(), (std::vector<int>{counter + 1, counter + 2}));
}

// A going-to accepts a position (5) or a full building key (417000005), and both select position
// 5. During the tutorial it also records the click id and places the guide arrow.
TEST_F(CityGuideTest, AGoingToDuringTheTutorialNamesTheClickAndShowsTheArrowOverThePosition) {
    HVRBuildingScene* city = currentCity();
    ASSERT_NE(city, nullptr);
    HVRGuideController::share()->setCurrentStepId("4070100");
    city->onMoveToBuildAndPlay(5, true);
    EXPECT_EQ(city->getClickId(), 5);
    Node* arrow = city->getGuideArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->isVisible());
    const Vec2 at = city->getPositionNode(5)->getPosition();
    HVRBuilding* tower = city->getBuildingNodeAt(5);
    ASSERT_NE(tower, nullptr);
    // The arrow stands over the middle of the building and 50 below its top edge. For a building
    // 100 wide and 120 high that is an offset of (50, 70) from the position node.
    EXPECT_EQ(arrow->getPosition(), at + Vec2(tower->getContentSize().width / 2, tower->getContentSize().height - 50));
    // The flag is true after a call that passed true, and false after the later calls that passed
    // false. Once it is false the arrow no longer stays and is gone after 5.1 s.
    EXPECT_TRUE(city->isKeepArrow());

    HVRGuideController::share()->setCurrentStepId("6077000");
    city->onMoveToBuildAndPlay(417000005, false);
    EXPECT_EQ(city->getClickId(), 5) << "step 6077000 keeps the click id";
    EXPECT_EQ(city->getLastSelectedPosition(), 5);
    city->onMoveToBuildAndPlay(499000005, false);  // no such building: nothing at all
    EXPECT_FALSE(city->isKeepArrow());
    run(5.1f);
    EXPECT_FALSE(arrow->isVisible());
}

// The stored "Lock" and the two battle flags must be in place before guideEnd() is called. That
// call then starts the forced zoom and adds the cargo layer, and the lock holds until the battle's
// reward arrives.
TEST_F(CityGuideTest, TheGuideEndLocksTheClickForTheFirstCargoBattleAndAddsItsLayer) {
    // The cargo battle's steps as the step machine needs them: an id without a record ends the chain.
    loadLocalTables(nullptr, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<tables>\n  <Group id=\"guide\">\n"
                             "    <ItemSpec id=\"6120300\"/>\n    <ItemSpec id=\"6120399\"/>\n"
                             "    <ItemSpec id=\"6120500\"/>\n  </Group>\n</tables>\n");
    HVRBuildingScene* city = currentCity();
    ASSERT_NE(city, nullptr);
    // Lets the touches come back after the entry, so that the lock checked later is the one set by
    // the guide end.
    run(0.6f);
    UserDefault::getInstance()->setStringForKey("GuideLockClick", "Lock");
    city->setIsInCargoBattle(true);
    city->setIsInFristCargoBattle(true);
    city->guideEnd(nullptr);
    EXPECT_TRUE(city->isForcedZoom());
    auto* layer = dynamic_cast<HVRCargoLayer*>(city->getBattleHolder()->getChildByTag(HVRCargoLayer::kTag));
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->getLockCamera());
    EXPECT_FALSE(layer->getSkippable());
    // An ordinary tap gives the touches back after 0.5 s. They are still locked after 0.6 s, which
    // shows that this lock does not run out in the same way. The stored string is emptied, so it
    // works once.
    run(0.6f);
    EXPECT_FALSE(city->isTouchUnlocked());
    EXPECT_TRUE(city->isCameraLocked());
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("GuideLockClick"), "");
    // Brings the total to 2.1 s after the guide end; the forced zoom has ended by then, while the
    // touch lock has not.
    run(1.5f);
    EXPECT_FALSE(city->isForcedZoom());

    // The reward of the first cargo battle gives the touches back.
    Dictionary* reply = Dictionary::create();
    city->onFlyCargoOutPut(reply);
    EXPECT_TRUE(city->isTouchUnlocked());
    EXPECT_FALSE(city->getIsInFristCargoBattle());
    EXPECT_EQ(HVRGuideController::share()->getCurrentId(), "6120500");
}

// The stored "watchTowerUnFixed" is used up by the alarm. After 2.6 s the zombie has been called
// but no tutorial step is stored or posted; by 3.2 s the shade is gone and the step strings and
// the "fixRadar" post are there.
TEST_F(CityGuideTest, TheRepairedWatchTowersAlarmStartsTheZombieTutorial) {
    HVRBuildingScene* city = currentCity();
    ASSERT_NE(city, nullptr);
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("onFixWatchTower", "watchTowerUnFixed");
    PostLog posts({notice::kGuideIndexChange});
    city->showAlarmLight(Vec2(100, 100));
    EXPECT_EQ(store->getStringForKey("onFixWatchTower"), "");
    Node* shade = scene()->getChildByTag(HVRBuildingScene::kAlarmShadeTag);
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(shade->getLocalZOrder(), 9999);
    EXPECT_EQ(shade->getOpacity(), 140);
    run(2.6f);
    EXPECT_EQ(city->zombieCalls(), 1);
    EXPECT_EQ(posts.count(), 0);
    EXPECT_EQ(store->getStringForKey("zombieGuide"), "");
    run(0.6f);
    EXPECT_EQ(scene()->getChildByTag(HVRBuildingScene::kAlarmShadeTag), nullptr);
    EXPECT_EQ(store->getStringForKey("zombieGuide"), "11970300");
    EXPECT_EQ(store->getStringForKey("onZombieGuide"), "11970300");
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange), std::vector<std::string>{"fixRadar"});
    // Removing the arrow clears only "onZombieGuide". The other string keeps its value, so the two
    // must not be treated as one state.
    city->removeAlarmArrow(true);
    EXPECT_EQ(store->getStringForKey("onZombieGuide"), "");
    EXPECT_EQ(store->getStringForKey("zombieGuide"), "11970300");
}

TEST_F(CityGuideTest, TheTutorialsStartMakesTheZombieManagerOutsideTheNewPlayerGuide) {
    // The new-player case runs first, so a manager made by the other case cannot be there when
    // null is expected.
    for (bool newGuide : {true, false}) {
        SCOPED_TRACE(newGuide ? "new-player guide" : "after it");
        // Started this login already: a first start without a step would clear the new-player flag.
        HVRGuideController::share()->start();
        HVRGuideController::share()->setInNewGuide(newGuide);
        HVRBuildingScene* city = currentCity();
        ASSERT_NE(city, nullptr);
        city->startGuide(0);
        HVRZombieManager* manager = HVRZombieManager::shared();
        if (newGuide) {
            EXPECT_EQ(manager, nullptr);
            continue;
        }
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->getParent(), city->getMapLayer());
        EXPECT_EQ(manager->getLocalZOrder(), 1000);
        city->startGuide(0);
        EXPECT_EQ(HVRZombieManager::shared(), manager) << "one manager";
    }
}

}  // namespace

namespace {

// A key is looked up on the ring that is open now, so the same call gives null before onShow() and
// a button after it. Keys that this ring has no button for, and building types the city does not
// have, give null as well.
TEST_F(CityGuideTest, RingKeysAreFramedAndPressedOnTheOpenRingAlone) {
    HVRFunBuildInfo& barracks = putBuilding(423000, 6, 3, "b-6");
    HVRBuildingScene* city = currentCity();
    ASSERT_NE(city, nullptr);
    HVRBuildingBtnMenu* ring = city->getBuildingBtnMenu();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(city->getBuildNameById(423000, "fix", 0, false), nullptr) << "no ring open";
    ring->onShow(barracks.key);
    // The ring needs some frames to open, and its buttons are compared only after isOpened()
    // confirms it.
    pumpFrames(30);
    ASSERT_TRUE(ring->isOpened());
    struct Case {
        const char* key;
        Node* expected;
    };
    for (const Case& c : {Case{"fix", ring->getButton(3)}, Case{"detail", ring->getButton(2)},
                          Case{"troop", nullptr}, Case{"march", nullptr}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(city->getBuildNameById(423000, c.key, 0, false), c.expected);
    }
    EXPECT_EQ(city->getBuildNameById(499000, "collect", 0, false), nullptr) << "no building of the type";

    PostLog posts({notice::kGuideIndexChange});
    // The parameter is made of "BU", the building type and the button key. Pressing the button
    // closes the ring, and the notification carries the whole parameter, not just the key.
    city->autoClickGuideArea("BU_423000_detail");
    EXPECT_FALSE(ring->isVisible());
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange), std::vector<std::string>{"BU_423000_detail"});
}

}  // namespace


namespace {

// This parameter is a plain word without a building number. The notification carries the same
// word, so a guide step can be matched against it.
TEST_F(CityGuideTest, TheCarrierOpensTheHeroViewAndTellsTheNewPlayerGuide) {
    HVRBuildingScene* city = currentCity();
    ASSERT_NE(city, nullptr);
    PostLog posts({notice::kGuideIndexChange});
    data()->playerInfo.ndr = 0;
    HVRGuideController::share()->setInNewGuide(true);
    city->autoClickGuideArea("Hangmu");
    EXPECT_NE(dynamic_cast<HeroView*>(HVRDialogController::getInstance()->getCurrentDialog()), nullptr);
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange), std::vector<std::string>{"Hangmu"});
}

// While the workshop is the current dialog, guideEnd() leaves the zoom alone. Here the second
// call, made once no dialog is left, is what starts it.
TEST_F(CityGuideTest, TheGuideEndWaitsWhileTheItemWorkshopIsOpen) {
    putBuilding(430000, 16, 1, "workshop");
    HVRBuildingScene* city = currentCity();
    ASSERT_NE(city, nullptr);
    HVRToolCreateDlg* workshop = HVRToolCreateDlg::create();
    ASSERT_NE(workshop, nullptr);
    HVRDialogController::getInstance()->addDialogInView(workshop, true);
    ASSERT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), workshop);
    city->guideEnd(nullptr);
    EXPECT_FALSE(city->isForcedZoom());
    HVRDialogController::getInstance()->removeAllDialog();
    ASSERT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), nullptr);
    city->guideEnd(nullptr);
    EXPECT_TRUE(city->isForcedZoom());
}

}  // namespace
