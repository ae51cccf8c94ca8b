/*
 * Runs two scripted battles frame by frame on a live scene: the cargo battle in the city's battle
 * holder and the opening ship battle. The cargo tests write a timeline file first, since the
 * battle takes its items from it, then step the director to a wanted tick and read units, sounds,
 * camera target or the count of open dialogs. That count holds the battle's clock, so the pause
 * tests compare tick counts before and after some frames. The ship tests share one battle
 * instance, which their fixture purges between tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRGuideViewNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "cityscene/CitySceneFixture.h"
#include "scene/battle/HVRFirstBattle.h"
#include "scene/battle/HVRGuideUnit.h"
#include "controller/HVRSceneController.h"

using namespace engine;

namespace {

// The own city on the running scene with a cargo timeline of the test's own.
class CargoBattleTest : public CitySceneTest {
protected:
    void SetUp() override {
        CitySceneTest::SetUp();
        putBuilding(400000, 0, 5, "main");
    }
    // Call this before startBattle, so that the battle finds the test's own items. With no groups
    // given, the battle just counts its ticks.
    void writeTimeline(const std::string& groups) const {
        std::filesystem::create_directories(writableDir + "local");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and can be read whole right after it.
        std::ofstream(writableDir + HVRCargoLayer::kTimeline) << "<Database>" << groups << "</Database>";
    }
    // The battle in the city's battle holder, entered.
    HVRCargoLayer* startBattle(HVRBuildingScene* city, bool lockCamera, bool skippable) {
        HVRCargoLayer* layer = HVRCargoLayer::create(lockCamera, skippable);
        EXPECT_NE(layer, nullptr);
        // EXPECT lets the test go on after a failed creation, so this guard keeps a null layer out
        // of addChild; the caller then gets the null back.
        if (layer) city->getBattleHolder()->addChild(layer, 0, HVRCargoLayer::kTag);
        return layer;
    }
    // Steps the director until the battle's tick count reaches the tick (or 10 s have gone).
    static void runToTick(HVRCargoLayer* layer, int tick) {
        // A tick is a tenth of a second, as born 2.3 firing at tick 23 shows, so frames of half a
        // tick do not run past the wanted one. The frame limit ends the loop when the battle is
        // held by a dialog and its ticks stand still.
        for (int frame = 0; frame < 600 && layer->getTickCount() < tick; ++frame) Director::getInstance()->mainLoop(0.05f);
    }
    // The gap in the ids is on purpose: three items give the ids 10000 to 10002 to look for, so
    // nothing is found at 10002 and 10003 is out of range.
    static constexpr const char* kPeople =
        "<Group name=\"people\">"
        "<ItemSpec id=\"10000\" born=\"0.1\" type=\"1\" png=\"1\" resource=\"a\" position=\"100,100|200,100\"/>"
        "<ItemSpec id=\"10001\" born=\"0.1\" type=\"1\" png=\"1\" resource=\"b\" position=\"100,100|200,100\"/>"
        "<ItemSpec id=\"10003\" born=\"0.1\" type=\"1\" png=\"1\" resource=\"c\" position=\"100,100|200,100\"/>"
        "</Group>";
};

TEST_F(CargoBattleTest, ASkippingTapEndsTheBattleOnceAndFinishesItOnlyBeforeTypeTwo) {
    // Born at 0.2 s, the type 2 item runs at tick 2. A tap at tick 1 therefore comes before it and
    // one at tick 3 after it.
    writeTimeline("<Group name=\"Operation\"><ItemSpec id=\"20000\" born=\"0.2\" type=\"2\"/></Group>");
    struct Case {
        int tapAtTick;
        bool finishedBeforeTap;
    };
    for (const Case& c : {Case{1, false}, Case{3, true}}) {
        SCOPED_TRACE(c.tapAtTick);
        HVRBuildingScene* city = enterCity();
        ASSERT_NE(city, nullptr);
        // Set by hand because the test adds the layer itself; the tap has to clear it again.
        city->setIsInCargoBattle(true);
        // The tap takes the layer off its parent, yet the test reads it and taps it again
        // afterwards, so a strong reference has to keep it alive.
        HVRSafeObject<HVRCargoLayer> layer = startBattle(city, false, true);
        runToTick(layer.get(), c.tapAtTick);
        EXPECT_EQ(layer->isFinished(), c.finishedBeforeTap) << "type 2 ran";
        AudioEngine::getInstance()->clearHistory();
        Touch touch;
        EXPECT_TRUE(layer->onTouchBegan(&touch, nullptr));
        EXPECT_EQ(layer->getParent(), nullptr) << "the tap ends the battle";
        EXPECT_FALSE(city->getIsInCargoBattle()) << "the city's cargo battle is over";
        EXPECT_FALSE(layer->getSkippable());

        // The flag is raised again as a probe: if the second tap ended the battle once more, it
        // would be cleared.
        city->setIsInCargoBattle(true);
        EXPECT_TRUE(layer->onTouchBegan(&touch, nullptr));
        EXPECT_TRUE(city->getIsInCargoBattle()) << "a second tap does nothing";
        // The next case enters a city of its own, so this one has to leave the scene first.
        city->removeFromParent();
    }
}

TEST_F(CargoBattleTest, NestedDialogsResumeTheBattleOnlyAtTheLastClose) {
    writeTimeline("");
    HVRBuildingScene* city = enterCity();
    ASSERT_NE(city, nullptr);
    HVRCargoLayer* layer = startBattle(city, false, false);
    runToTick(layer, 2);
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    // The pop-up notices are counted, not kept as a flag: two opened and one closed leave 1, and
    // the battle is held until the count is back at 0.
    center->postNotification(notice::kPopupViewIn);
    center->postNotification(notice::kPopupViewIn);
    center->postNotification(notice::kPopupViewOut);
    const int held = layer->getTickCount();
    // Ten frames of 0.1 s are the time of ten ticks, enough for a battle that is not held to show
    // it.
    for (int frame = 0; frame < 10; ++frame) Director::getInstance()->mainLoop(0.1f);
    EXPECT_EQ(layer->getTickCount(), held) << "one dialog is still open";
    center->postNotification(notice::kPopupViewOut);
    for (int frame = 0; frame < 10; ++frame) Director::getInstance()->mainLoop(0.1f);
    EXPECT_GT(layer->getTickCount(), held);
    center->postNotification(notice::kPopupViewOut);  // one close too many keeps it running
    // The count stops at 0. At -1 the next pop-up would bring it just to 0, and the battle would
    // run on behind an open dialog.
    EXPECT_EQ(layer->getOpenDialogs(), 0);
}

// A unit's speech tip pauses the battle as a pop-up does, and its close after 3 s lets it run on.
TEST_F(CargoBattleTest, ASpeechTipPausesTheBattleUntilItCloses) {
    writeTimeline("<Group name=\"people\"><ItemSpec id=\"10000\" born=\"0.1\" type=\"1\" png=\"1\" resource=\"a\""
                  " position=\"100,100|900,100\" action=\"0.1,5,100\"/></Group>");
    HVRBuildingScene* city = enterCity();
    ASSERT_NE(city, nullptr);
    HVRCargoLayer* layer = startBattle(city, false, false);
    // Waits on the dialog count and not on a tick, because the ticks stop once the tip is up and a
    // later tick would not be reached.
    for (int frame = 0; frame < 100 && layer->getOpenDialogs() == 0; ++frame) Director::getInstance()->mainLoop(0.05f);
    ASSERT_EQ(layer->getOpenDialogs(), 1) << "the tip is shown";
    const int held = layer->getTickCount();
    // These 20 frames are 2 s, still within the 3 s of the tip. The 20 after them make it 4 s in
    // all, past its close.
    for (int frame = 0; frame < 20; ++frame) Director::getInstance()->mainLoop(0.1f);
    EXPECT_EQ(layer->getTickCount(), held) << "paused while the tip shows";
    for (int frame = 0; frame < 20; ++frame) Director::getInstance()->mainLoop(0.1f);
    EXPECT_EQ(layer->getOpenDialogs(), 0) << "the tip closed";
    EXPECT_GT(layer->getTickCount(), held) << "the battle runs on";
}

TEST_F(CargoBattleTest, OnlyTheIdsFromTheBaseToTheGroupSizeSpawn) {
    writeTimeline(kPeople);
    HVRBuildingScene* city = enterCity();
    ASSERT_NE(city, nullptr);
    HVRCargoLayer* layer = startBattle(city, false, false);
    // All three items are born at tick 1, so by tick 3 a unit that is missing was left out and is
    // not just late.
    runToTick(layer, 3);
    ASSERT_EQ(layer->getUnits()->count(), 2u) << "10003 lies past 10000 + 3 - 1";
    // The batch holds one sprite for each spawned unit, so an item that was passed over must not
    // leave a sprite behind either.
    EXPECT_EQ(layer->getSoldierBatch()->getChildrenCount(), 2u);
}

TEST_F(CargoBattleTest, ARealDelayStartsAUnitOverAfterHalfASecond) {
    writeTimeline("<Group name=\"people\"><ItemSpec id=\"10000\" born=\"0.1\" type=\"1\" png=\"1\" resource=\"a\""
                  " position=\"100,100|900,100\" action=\"0.1,4,9\" delay=\"0.5\" repeat=\"2\"/></Group>");
    HVRBuildingScene* city = enterCity();
    ASSERT_NE(city, nullptr);
    HVRCargoLayer* layer = startBattle(city, false, false);
    runToTick(layer, 1);
    ASSERT_EQ(layer->getUnits()->count(), 1u);
    auto* unit = static_cast<HVRGuideUnit*>(layer->getUnits()->objectAtIndex(0));
    Sprite* first = unit->getSprite();
    ASSERT_NE(first, nullptr);
    // Born at battle tick 1, the unit takes its own tick 0 at battle tick 2, so its tick n falls
    // on battle tick n + 2.
    runToTick(layer, 6);  // the unit's ticks 0 to 4
    EXPECT_EQ(unit->getSprite(), first);
    runToTick(layer, 7);  // its tick 5: 0.5 s
    EXPECT_NE(unit->getSprite(), first) << "started over with a new sprite";
    // Starting over also puts the unit back on the first point of its path.
    EXPECT_EQ(unit->getSprPosition(), Vec2(100, 100));
    Sprite* second = unit->getSprite();
    // From tick 7 to 20 more than two further delays of 0.5 s go by, so a third run would show as
    // another sprite. The repeat of 2 is thus the total of runs, not the number of extra ones.
    runToTick(layer, 20);
    EXPECT_EQ(unit->getSprite(), second) << "two runs in all";
}

TEST_F(CargoBattleTest, AZombieWaveWalksAtTheAimInAboutSevenAndAHalfSeconds) {
    writeTimeline("");
    HVRBuildingScene* city = enterCity();
    ASSERT_NE(city, nullptr);
    HVRCargoLayer* layer = startBattle(city, false, false);
    struct Case {
        Rect area;
        Vec2 aim;
        int speed;
    };
    // Draws of 0: the first name, the area's corner, a fraction of 0 (drawn three times).
    layer->setRandom([] { return 0.0f; });
    // The speed is the way divided by 7.5 s. From the corner (0, 0) to (750, 0) it is 750 / 7.5 =
    // 100; from (10, 10) to (15, 10) the way is 5 points, which gives less than 1, so the default
    // of 90 is used.
    for (const Case& c : {Case{Rect(0, 0, 100, 100), Vec2(750, 0), 100}, Case{Rect(10, 10, 0, 0), Vec2(15, 10), 90}}) {
        // A wave is added to the units already there, so the list is emptied for the count below
        // to be that of one wave.
        layer->getUnits()->removeAllObjects();
        layer->showSangShi(2, c.area, c.aim);
        ASSERT_EQ(layer->getUnits()->count(), 2u);
        auto* zombie = static_cast<HVRGuideUnit*>(layer->getUnits()->objectAtIndex(1));
        EXPECT_EQ(zombie->getSpeed(), c.speed) << "a way under 7.5 points walks at the default speed";
        EXPECT_EQ(zombie->getPath().back(), c.aim);
        EXPECT_EQ(zombie->getTag(), "cargosangshi");
        // Walk from tick 1; with a fraction of 0 it dies at once (tick 0) and vanishes half a second later.
        const auto& table = zombie->getActionTable();
        // The keys are the unit's own ticks: walking starts at 1, death is at 0 and vanishing at 0
        // + 5, as half a second is 5 ticks.
        ASSERT_EQ(table.size(), 3u);
        EXPECT_EQ(table.at(1), std::make_pair(4, 9));
        ASSERT_TRUE(table.count(0)) << "a finite time of death, even at speed 0";
        EXPECT_EQ(table.at(0), std::make_pair(2, 9));
        EXPECT_EQ(table.at(5), std::make_pair(6, 1));
    }
    // The limit holds for one wave and not for the whole list, so the two units left from the last
    // case are added to the bound.
    layer->showSangShi(1 << 30, Rect(0, 0, 10, 10), Vec2(100, 100));
    EXPECT_LE(layer->getUnits()->count(), 2u + HVRCargoLayer::kMostZombiesInAWave);
}

TEST_F(CargoBattleTest, ItemsFireOnlyAtWholeTenthsAndBadValuesMoveNothing) {
    struct Born {
        const char* born;
        int tick;  ///< 0: never
    };
    // 1.25 s lies between the ticks 12 and 13 and fires at neither; it is not rounded to the
    // nearer one. 0 and -1 lie before the first tick, and 1e30 is far beyond what an int tick can
    // hold.
    const Born borns[] = {{"0.1", 1}, {"2.3", 23}, {"1.25", 0}, {"0", 0}, {"", 0}, {"abc", 0}, {"-1", 0}, {"1e30", 0}};
    std::string people = "<Group name=\"people\">";
    // The ids must follow each other without a gap, because the battle looks them up by counting
    // from 10000 to the group's size; a gap would push the last items out of range.
    int id = 10000;
    for (const Born& b : borns)
        people += "<ItemSpec id=\"" + std::to_string(id++) + "\" born=\"" + b.born +
                  "\" type=\"1\" png=\"1\" resource=\"a\" position=\"100,100\"/>";
    // Due at tick 1 like the first item, so if it were spawned the list of ticks would stay the
    // same and just the total of units would give it away.
    people += "<ItemSpec id=\"" + std::to_string(id++) + "\" born=\"0.1\" type=\"1\" png=\"1\" position=\"|\"/>";
    people += "</Group>";
    // The first two operations have a position of three parts and one that is no number, the third
    // a num past the int range. All of them still run, as the list of types at the end shows, but
    // the bad points have no effect.
    writeTimeline(people +
                  "<Group name=\"Operation\">"
                  "<ItemSpec id=\"20000\" born=\"0.2\" type=\"0\" position=\"1,2,3\" duration=\"0\" scale=\"1\"/>"
                  "<ItemSpec id=\"20001\" born=\"0.2\" type=\"1\" position=\"x\" duration=\"0\" scale=\"1\"/>"
                  "<ItemSpec id=\"20002\" born=\"0.3\" type=\"4\" num=\"99999999999\" aimpoint=\"5,5\"/>"
                  "<ItemSpec id=\"20003\" born=\"0.3\" type=\"17\"/>"
                  "</Group>");
    HVRBuildingScene* city = enterCity();
    ASSERT_NE(city, nullptr);
    const Vec2 target = city->getLastTargetPoint();
    HVRCargoLayer* layer = startBattle(city, false, false);
    auto count = [layer](bool zombies) {
        size_t n = 0;
        // The tag test is compared with the flag, so the same lambda counts the zombies of a wave
        // for true and the timeline's own units for false.
        for (Ref* object : *layer->getUnits()) n += (static_cast<HVRGuideUnit*>(object)->getTag() == "cargosangshi") == zombies;
        return n;
    };
    std::vector<int> spawnedAt;
    // One tick for each pass pins a rise of the count to the tick it happened at. Tick 30 leaves
    // room after 23, the last one that may spawn a unit.
    for (int tick = 1; tick <= 30; ++tick) {
        const size_t before = count(false);
        runToTick(layer, tick);
        if (count(false) > before) spawnedAt.push_back(tick);
    }
    EXPECT_EQ(count(true), static_cast<size_t>(HVRCargoLayer::kMostZombiesInAWave)) << "a wave of bounded size";
    EXPECT_EQ(spawnedAt, (std::vector<int>{1, 23})) << "only whole tenths fire";
    EXPECT_EQ(count(false), 2u) << "the unit without a path point is not spawned";
    EXPECT_EQ(city->getLastTargetPoint(), target) << "a point of the wrong part count moves no camera";
    EXPECT_EQ(layer->getOperationsRun(), (std::vector<int>{0, 1, 4, 17}));
}

TEST_F(CargoBattleTest, TheMachineGunsStartAtThreePointOneAndStopWithTheBattle) {
    writeTimeline("");
    HVRBuildingScene* city = enterCity();
    ASSERT_NE(city, nullptr);
    HVRCargoLayer* layer = startBattle(city, false, false);
    // Sounds from entering the city and starting the battle are dropped, so the counts below cover
    // the battle's run alone.
    AudioEngine::getInstance()->clearHistory();
    runToTick(layer, 30);
    auto count = [](const std::string& entry) {
        int n = 0;
        // With a start position of 0, rfind matches just at the front of the entry, so whatever
        // follows the sound's name in the history does not matter.
        for (const std::string& call : AudioEngine::getInstance()->history()) n += call.rfind(entry, 0) == 0;
        return n;
    };
    EXPECT_EQ(count("playEffect(loop) sounds/effects/jiqiang_fire"), 0);
    // 3.1 s is tick 31, so the step from 30 to 31 catches the very tick at which both loops start.
    runToTick(layer, 31);
    EXPECT_EQ(count("playEffect(loop) sounds/effects/jiqiang_fire"), 2);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGuideBattleEnd);
    EXPECT_EQ(layer->getParent(), nullptr) << "removed";
    EXPECT_EQ(count("stopEffect"), 2) << "its loops end with it";
}

// --- the opening ship battle ---

class ShipBattleTest : public CitySceneTest {
protected:
    // The shared battle is purged before the scene is torn down, so the next test's getInstance
    // builds a new one with its drift at 0.
    void TearDown() override {
        FirstBattle::purgeInstance();
        CitySceneTest::TearDown();
    }
};

TEST_F(ShipBattleTest, TheDriftMovesExactlyFourSecondsAndHandsOverOnce) {
    FirstBattle* battle = FirstBattle::getInstance();
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(battle->getMainNode(), nullptr);
    scene()->addChild(battle, -1);
    const Vec2 start = battle->getMainNode()->getPosition();
    // 200 frames of 1/48 s are about 4.17 s, a little more than the drift lasts. The total of 720
    // by 200 points, or 180 and 50 a second, comes out exactly when the last step is cut off at 4
    // s.
    for (int frame = 0; frame < 200; ++frame) Director::getInstance()->mainLoop(1 / 48.f);
    // Start minus end: the node drifts to the left and down, which makes both parts positive.
    const Vec2 shift = start - battle->getMainNode()->getPosition();
    EXPECT_NEAR(shift.x, 720, 0.01);
    EXPECT_NEAR(shift.y, 200, 0.01);
    EXPECT_FLOAT_EQ(battle->getDriftTime(), 4);
    // Frames went on after the end of the drift, so a hand-over posted on every later frame would
    // be counted here.
    EXPECT_EQ(posts.count(notice::kGuideIndexChange), 1);
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange), std::vector<std::string>{"first_battle"});
}

TEST_F(ShipBattleTest, TheLayoutSpritesMoveIntoBatchesAndAllPause) {
    FirstBattle* battle = FirstBattle::getInstance();
    scene()->addChild(battle, -1);
    const size_t sizes[] = {2, 2, 3, 1};  // soldiers, zombies 5 and 6, effects, as the layout has them
    for (int which = 0; which < 4; ++which) {
        ASSERT_NE(battle->getBatch(which), nullptr);
        EXPECT_EQ(battle->getBatch(which)->getChildrenCount(), sizes[which]);
        // As children of the main node the batches are carried along by its drift.
        EXPECT_EQ(battle->getBatch(which)->getParent(), battle->getMainNode());
    }
    // These positions are relative to the batch, so the drift of the main node does not change
    // them and any difference comes from the sprite's own action.
    std::vector<std::pair<Node*, Vec2>> places;
    for (int which = 0; which < 4; ++which)
        for (Node* sprite : battle->getBatch(which)->getChildren()) {
            // An endless move of 10 points a second gives every sprite a motion of its own, so one
            // that pauseAct misses would show.
            sprite->runAction(RepeatForever::create(MoveBy::create(1, Vec2(10, 0))));
            places.emplace_back(sprite, sprite->getPosition());
        }
    battle->pauseAct();
    for (int frame = 0; frame < 10; ++frame) Director::getInstance()->mainLoop(0.1f);
    for (const auto& [sprite, at] : places) EXPECT_EQ(sprite->getPosition(), at) << "paused, zombies 6 included";
    battle->resumeAct();
    for (int frame = 0; frame < 10; ++frame) Director::getInstance()->mainLoop(0.1f);
    for (const auto& [sprite, at] : places) EXPECT_GT(sprite->getPosition().x, at.x);
}

TEST_F(ShipBattleTest, OneInstanceUntilTheHelicopterHasFlown) {
    putBuilding(400000, 0, 5, "main");
    HVRBuildingScene* city = HVRBuildingScene::create(1);
    ASSERT_NE(city, nullptr);
    HVRSceneController::getInstance()->getLevelNode(0)->addChild(city);
    pumpUntil([city] { return city->isBuildingsReady(); }, 10);
    // Hidden by hand as a probe, since the end of the flight has to show the city again.
    city->setVisible(false);
    FirstBattle* battle = FirstBattle::getInstance();
    EXPECT_EQ(FirstBattle::getInstance(), battle);
    scene()->addChild(battle, -1);
    battle->showHelicopter();
    {
        // Leaving the scene would drop the battle's last reference. This holder keeps it alive
        // while its parent and the shared instance are read, and its scope has to close before a
        // new instance is asked for.
        HVRSafeObject<FirstBattle> held = battle;
        // 130 frames of 1/60 s are about 2.2 s, enough for the whole flight.
        for (int frame = 0; frame < 130; ++frame) Director::getInstance()->mainLoop(1 / 60.f);
        EXPECT_EQ(held->getParent(), nullptr) << "the flight's end takes it off the scene";
        EXPECT_EQ(FirstBattle::getInstance(), battle) << "still alive";
    }
    EXPECT_TRUE(city->isVisible()) << "the city is shown again";
    EXPECT_EQ(city->cartoonCalls(), std::vector<std::string>{"showFlyToBase"}) << "and its own flight to the base";
    Director::getInstance()->mainLoop(1 / 60.f);  // the last holder let it go
    FirstBattle* next = FirstBattle::getInstance();
    ASSERT_NE(next, nullptr);
    scene()->addChild(next, -1);
    // A new object may get the address of the old one, so the drift time and not the pointer is
    // what is compared.
    EXPECT_EQ(next->getDriftTime(), 0) << "a new battle";
}

}  // namespace
