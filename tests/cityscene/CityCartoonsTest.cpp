/*
 * Plays the city's scripted tutorial chapters frame by frame and checks where the camera is sent,
 * which actors appear and leave, and what is posted on the guide notification when a chapter ends.
 * Each test enters the city, starts a chapter on the scene it gets back, advances the clock with
 * run and reads the scene between the calls. Times add up: every run continues where the last one
 * stopped, so an extra frame shifts all later checks of that test. Tests that need a fresh city
 * for each table row remove the old one at the end of the row. The tutorial step, the battle
 * singleton and the player data live outside the city and carry over between rows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Ext/HVRCityNotifications.h"
#include "cityscene/CitySceneFixture.h"
#include "controller/HVRGuideController.h"
#include "scene/battle/HVRFirstBattle.h"
#include "scene/building/HVRActBuilding.h"
#include "scene/battle/HVRGuideBattleShip.h"
#include "support/PostLog.h"

using namespace engine;

namespace {

// The own city on the running scene, with its main building; the tutorial runs (camera moves keep
// their time).
class CityCartoonsTest : public CitySceneTest {
protected:
    // The base set-up comes first because placing the building and starting the tutorial build on
    // what it prepares. Position 0 is the castle spot that many camera targets below are measured
    // from.
    void SetUp() override {
        CitySceneTest::SetUp();
        putBuilding(400000, 0, 5, "main");
        // The tutorial runs at its first step: the step machine started this login already (a
        // start now, with no step to run, would end the chain).
        HVRGuideController::share()->start();
        // This id is also the baseline of the cargo battle test, where an unguided battle must
        // leave it unchanged.
        HVRGuideController::share()->setCurrentStepId("4070100");
    }
    // The battle is a singleton that a test may have attached to the scene, so it is dropped
    // before the scene goes; otherwise the next test would start with this one's battle.
    void TearDown() override {
        FirstBattle::purgeInstance();
        CitySceneTest::TearDown();
    }
    // Advances the director by whole frames of 1/60 s. Adding 0.5 rounds to the nearest frame, so
    // a float product just under a whole number loses none: 1.55 s is 93 frames, 0.05 s is 3.
    // Anything shorter than half a frame runs nothing.
    static void run(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame)
            Director::getInstance()->mainLoop(1 / 60.f);
    }
    // A missing node gives (-1, -1) instead of a crash, so the comparison that uses it fails with
    // a readable value.
    static Vec2 placeOf(Node* node) { return node ? node->getPosition() : Vec2(-1, -1); }
};

// Each row starts one chapter in a fresh city and checks the target at once, then the scale
// halfway and after the end.
TEST_F(CityCartoonsTest, ShortChaptersMoveTheCameraToTheirPointAndScale) {
    struct Case {
        const char* name;
        std::function<void(HVRBuildingScene*)> start;
        // A function rather than a value, because the position nodes belong to a city that is
        // entered later, inside the loop.
        std::function<Vec2(HVRBuildingScene*)> point;
        float scale;
        // How long the camera takes to reach the scale; the checks fall at half of it and 0.1 s
        // after it.
        float seconds;
    };
    const Case cases[] = {
        {"watchSoldier1", [](HVRBuildingScene* c) { c->watchSoldier1(); }, [](HVRBuildingScene*) { return Vec2(1123, 2481); }, 0.75f, 1.5f},
        {"watchSoldier2", [](HVRBuildingScene* c) { c->watchSoldier2(); }, [](HVRBuildingScene*) { return Vec2(1063, 1758); }, 0.75f, 1.5f},
        {"afterZombieKilled", [](HVRBuildingScene* c) { c->afterZombieKilled(); },
         [](HVRBuildingScene* c) { return placeOf(c->getPositionNode(0)) - Vec2(1600, 0); }, 0.27f, 0.4f},
        {"showPowerBuild", [](HVRBuildingScene* c) { c->showPowerBuild(); },
         [](HVRBuildingScene* c) { return placeOf(c->getPositionNode(1)); }, 0.68f, 1},
        {"newGuideEnd", [](HVRBuildingScene* c) { c->newGuideEnd(); },
         [](HVRBuildingScene* c) { return placeOf(c->getLayoutMember("m_guide_end_node")); }, 0.8f, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRBuildingScene* city = enterCity();
        ASSERT_NE(city, nullptr);
        run(1);
        c.start(city);
        // No frame has run since the start, so this proves the target is set by the call itself
        // and not on arrival.
        EXPECT_EQ(city->getLastTargetPoint(), c.point(city));
        EXPECT_EQ(city->cartoonCalls().back(), c.name);
        // For showPowerBuild, with 1 s, this stops at 0.5 s, where the scale must not be 0.68 yet;
        // the next run ends at 1.1 s, where it must be. A jump straight to the scale would fail
        // the first check, a slow move the second.
        run(c.seconds * 0.5f);
        EXPECT_NE(city->getTouchLayerScale(), c.scale) << "still on its way";
        run(c.seconds * 0.5f + 0.1f);
        EXPECT_NEAR(city->getTouchLayerScale(), c.scale, 1e-3);
        city->removeFromParent();
    }
}

// Pins the moment of each chapter's closing post to within 0.05 s on either side, and its text
// exactly.
TEST_F(CityCartoonsTest, ChaptersTellTheTutorialWhenTheyAreOver) {
    struct Case {
        const char* posted;
        std::function<void(HVRBuildingScene*)> start;
        float seconds;  // until the post
    };
    const Case cases[] = {
        {"kill_zombies", [](HVRBuildingScene* c) { c->moveToMainShip(); }, 4},
        {"go_hero", [](HVRBuildingScene* c) { c->moveToCollectHero(); }, 0.1f},
        {"watch_base", [](HVRBuildingScene* c) { c->watchBase(); }, 6},
        {"watch_city", [](HVRBuildingScene* c) { c->watchCity(); }, 4.5f},
        {"watch_sos", [](HVRBuildingScene* c) { c->watchSOS(); }, 1.5f},  // without a rescue button too
        {"show_guide_hero", [](HVRBuildingScene* c) { c->showGuideHero(); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.posted);
        HVRBuildingScene* city = enterCity();
        ASSERT_NE(city, nullptr);
        // The log starts after the city is entered, so posts made on entering are not counted. A
        // new log for each row keeps the rows apart.
        PostLog posts({notice::kGuideIndexChange});
        c.start(city);
        // For a chapter of 4 s this is 3.95 s, with nothing posted yet; the next 0.1 s goes to
        // 4.05 s, where the post must be there.
        run(c.seconds - 0.05f);
        EXPECT_EQ(posts.count(), 0);
        run(0.1f);
        // Comparing the whole list also catches a chapter that posts twice.
        EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange), std::vector<std::string>{c.posted});
        city->removeFromParent();
    }
}

// Follows the view as it changes hands: battle in front, then the city for the tour of the base,
// then the battle again. City and battle are never both visible at the points checked.
TEST_F(CityCartoonsTest, WatchingTheBaseLooksAtTheCastleThenHandsOverToTheBattle) {
    HVRBuildingScene* city = enterCity();
    ASSERT_NE(city, nullptr);
    const Vec2 castle = placeOf(city->getPositionNode(0));
    const Vec2 ship = placeOf(city->getMainShip());
    city->watchFirstBattle();
    EXPECT_FALSE(city->isVisible());
    EXPECT_EQ(FirstBattle::getInstance()->getParent(), scene());
    // The battle is a sibling of the city under the scene, and -1 puts it behind children of the
    // default order.
    EXPECT_EQ(FirstBattle::getInstance()->getLocalZOrder(), -1);

    city->watchBase();
    EXPECT_TRUE(city->isVisible());
    EXPECT_FALSE(FirstBattle::getInstance()->isVisible());
    EXPECT_EQ(city->getLastTargetPoint(), castle - Vec2(1200, 0));
    // The tour runs on one clock: the camera starts 1200 left of the castle, has been sent to 800
    // left by 0.55 s and to the ship by 5.05 s. At 6.05 s the battle is back, which fits the 6 s
    // that watch_base has in the chapter table.
    run(0.55f);
    EXPECT_EQ(city->getLastTargetPoint(), castle - Vec2(800, 0));
    run(4.5f);
    EXPECT_EQ(city->getLastTargetPoint(), ship);
    run(1);
    EXPECT_FALSE(city->isVisible());
    EXPECT_TRUE(FirstBattle::getInstance()->isVisible());

    // Called once the battle is visible again; the helicopter it starts belongs to the battle and
    // not to the city.
    city->showFlyToBaseOnShip();
    ASSERT_NE(FirstBattle::getInstance()->getHelicopter(0), nullptr);
    EXPECT_GT(FirstBattle::getInstance()->getHelicopter(0)->getNumberOfRunningActions(), 0u) << "the flight started";
}

// With no soldier sprites on the map the march has nobody to move, yet its later steps must still
// follow: the showFixBase hook by 2.7 s, the flag by 3.7 s and the closing post by 5.8 s.
TEST_F(CityCartoonsTest, TheMarchWithoutLandedSoldiersStillMovesOnAndRaisesTheFlag) {
    // The player's flag with its picture: raising it draws the city's real flag anew.
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(kTexture, Rect(0, 0, 64, 40)), "FR.png");
    // The code matches the name of the frame registered above, without its .png ending.
    data()->playerInfo.countryFlag = "FR";
    HVRBuildingScene* city = enterCity();
    ASSERT_NE(city, nullptr);
    PostLog posts({notice::kGuideIndexChange});
    city->troopMove();
    EXPECT_EQ(city->getLastTargetPoint(), placeOf(city->getPositionNode(0)) + Vec2(100, 200));
    run(2.7f);
    EXPECT_EQ(city->cartoonHooks(), std::vector<std::string>{"showFixBase"});
    run(1);
    Node* flag = city->getNationalFlag();
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->getParent(), city->getMapLayer());
    EXPECT_TRUE(flag->isVisible());
    // The flag is already up here, but the tutorial may not hear of it until the flag has reached
    // its place.
    EXPECT_EQ(posts.count(), 0);
    run(2.1f);
    EXPECT_EQ(flag->getPosition(), Vec2(3445, 3200));
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange), std::vector<std::string>{"fix_base"});
}

// The march finds its soldiers by tag on the map layer, so the test plants two sprites with the
// tags a landing would give them.
TEST_F(CityCartoonsTest, TheLandedSoldiersWalkIntoTheBaseAndGo) {
    HVRBuildingScene* city = enterCity();
    ASSERT_NE(city, nullptr);
    Sprite* first = Sprite::create();
    Sprite* second = Sprite::create();
    city->getMapLayer()->addChild(first, 0, HVRBuildingScene::kLandedSoldierTag);
    city->getMapLayer()->addChild(second, 0, HVRBuildingScene::kLandedSoldierTag + 1);
    // These hold a reference of their own. The map layer drops the sprites at the end of the walk,
    // and without the references the parent checks below would read freed memory.
    HVRSafeObject<Sprite> keptFirst = first, keptSecond = second;
    city->troopMove();
    // The sprites were created without a position, so these values show that the call puts them at
    // their starting points before any frame runs.
    EXPECT_EQ(first->getPosition(), Vec2(2516, 2911));
    EXPECT_EQ(second->getPosition(), Vec2(2537, 2871));
    run(1.55f);
    // Both walk straight to the right at unchanged height, the first by 171 (2516 to 2687) and the
    // second by 140 (2537 to 2677). They are still on the map at 1.55 s and gone by 1.85 s.
    EXPECT_EQ(first->getPosition(), Vec2(2687, 2911));
    EXPECT_EQ(second->getPosition(), Vec2(2677, 2871));
    run(0.3f);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), nullptr);
}

// Follows the battle ship from its arrival beside the main ship, through its two animations, to
// its release.
TEST_F(CityCartoonsTest, TheShipComesWithItsBattleShipWhichGoesOnlyOnce) {
    HVRBuildingScene* city = enterCity();
    ASSERT_NE(city, nullptr);
    Node* ship = city->getMainShip();
    ASSERT_NE(ship, nullptr);
    // Hidden first, so that the visible check after the call proves something.
    ship->setVisible(false);
    city->showMainShip();
    EXPECT_TRUE(ship->isVisible());
    HVRGuideBattleShip* battleShip = city->getGuideBattleShip();
    ASSERT_NE(battleShip, nullptr);
    EXPECT_EQ(battleShip->getParent(), ship->getParent());
    EXPECT_EQ(battleShip->getPosition(), ship->getPosition());
    EXPECT_EQ(city->getLastTargetPoint(), ship->getPosition());
    run(3.1f);
    EXPECT_NEAR(city->getTouchLayerScale(), 0.75f, 1e-3);

    // The animation checks go through this manager, so a missing one ends the test here instead of
    // crashing it.
    ASSERT_NE(battleShip->getAnimationManager(), nullptr);
    city->moveToMainShip();
    EXPECT_EQ(battleShip->getAnimationManager()->getRunningSequenceName(), "lockon");
    city->launchMissle();
    EXPECT_EQ(battleShip->getAnimationManager()->getRunningSequenceName(), "missle_attack");

    // Keeps the battle ship alive past its release, so its parent and its reference count can
    // still be read.
    HVRSafeObject<HVRGuideBattleShip> held = battleShip;
    city->showAllHideBuilding();
    EXPECT_EQ(city->getGuideBattleShip(), nullptr);
    EXPECT_EQ(held->getParent(), nullptr);
    city->showAllHideBuilding();  // nothing left to release
    // The one reference left is the test's own. A second release by the repeated call would have
    // taken it away.
    EXPECT_EQ(held->getReferenceCount(), 1u);
}

// Covers the three ways through the cargo battle. Unguided, the layer is there at once and the
// step stays put. Guided, the step moves to 6120300 with no layer yet, and the end moves it on to
// 6120399, unless the jump-over flag is set, which leaves it at 6120300.
TEST_F(CityCartoonsTest, TheCargoBattleRunsThroughTheTutorialOnlyWhenGuided) {
    // The cargo battle's steps as the step machine needs them: an id without a record ends the chain.
    loadLocalTables(nullptr, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<tables>\n  <Group id=\"guide\">\n"
                             "    <ItemSpec id=\"6120300\"/>\n    <ItemSpec id=\"6120399\"/>\n"
                             "    <ItemSpec id=\"6120500\"/>\n  </Group>\n</tables>\n");
    struct Case {
        bool guided;
        bool jumpOver;
        bool layer;
        const char* stepAfterStart;
        const char* stepAfterOver;
    };
    const Case cases[] = {
        {false, false, true, "4070100", "4070100"},
        {true, false, false, "6120300", "6120399"},
        {true, true, false, "6120300", "6120300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.guided ? "guided" : "free") + (c.jumpOver ? " jumped over" : ""));
        // The guided rows move the step and the controller outlives the city, so each row sets it
        // back.
        HVRGuideController::share()->setCurrentStepId("4070100");
        HVRBuildingScene* city = enterCity();
        ASSERT_NE(city, nullptr);
        // Set to true beforehand to prove that starting a battle clears it. The row's own value is
        // set later, just before the end of the battle, which is when it matters.
        city->setIsJumpOverCargoClickGuide(true);
        city->showCargoBattle(c.guided, true);
        EXPECT_FALSE(city->getIsJumpOverCargoClickGuide());
        EXPECT_TRUE(city->getIsInCargoBattle());
        EXPECT_EQ(city->getIsInFristCargoBattle(), c.guided);
        EXPECT_EQ(HVRGuideController::share()->getCurrentId(), c.stepAfterStart);
        // The cast gives null both for a missing child and for a child of another type, so one
        // test serves the rows with and without a layer.
        auto* layer = dynamic_cast<HVRCargoLayer*>(city->getBattleHolder()->getChildByTag(HVRCargoLayer::kTag));
        EXPECT_EQ(layer != nullptr, c.layer);
        if (layer) {
            EXPECT_TRUE(layer->getSkippable());
        }
        city->setIsJumpOverCargoClickGuide(c.jumpOver);
        city->onCargoBattleOver();
        EXPECT_FALSE(city->getIsInCargoBattle());
        EXPECT_EQ(HVRGuideController::share()->getCurrentId(), c.stepAfterOver);

        // A reward reply with an error leaves the flags as they are.
        Dictionary* failed = Dictionary::create();
        failed->setObject(String::create("E001"), "errorCode");
        city->onFlyCargoOutPut(failed);
        // The end of the battle cleared the in-battle flag but not this one, and the failed reply
        // must not clear it either.
        EXPECT_EQ(city->getIsInFristCargoBattle(), c.guided);
        city->removeFromParent();
    }
}

}  // namespace

namespace {

// Follows one flight by its clock: the start above the ship, the arrival over the base at about 3
// s, the landing by 4.57 s, and the removal when the flag is raised.
TEST_F(CityCartoonsTest, TheHelicopterFliesFromTheShipToTheBaseAndGoesWithTheFlag) {
    for (const char* frame : {"zhishengji1.png", "zhishengji2.png", "zhishengji3.png", "zhishengji01.png",
                              "zhishengji02.png", "zhishengji03.png"})
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(kTexture, Rect(0, 0, 50, 50)), frame);
    HVRBuildingScene* city = enterCity();
    ASSERT_NE(city, nullptr);
    const Vec2 ship = placeOf(city->getMainShip());
    PostLog posts({notice::kGuideIndexChange});
    city->showFlyToBase();
    // Index 0 is the helicopter and index 1 its shadow; both are cleared together at the end.
    Sprite* helicopter = city->getHelicopter(0);
    Sprite* shadow = city->getHelicopter(1);
    ASSERT_TRUE(helicopter && shadow);
    // The helicopter starts 320 above its shadow (500 against 180) and arrives with the same gap
    // (3195 against 2875). The descent then takes it 300 down, to 2895.
    EXPECT_EQ(helicopter->getPosition(), ship + Vec2(100, 500));
    EXPECT_EQ(helicopter->getLocalZOrder(), 999999);
    EXPECT_EQ(shadow->getPosition(), ship + Vec2(100, 180));
    EXPECT_EQ(shadow->getOpacity(), 150);
    EXPECT_EQ(city->getLastTargetPoint(), Vec2(2433, 2885));
    run(3.02f);
    // A distance rather than an exact point, because 3.02 s is just past the arrival and the
    // descent may have begun.
    EXPECT_LT(helicopter->getPosition().distance(Vec2(2433, 3195)), 10) << "over the base, then down";
    EXPECT_EQ(shadow->getPosition(), Vec2(2433, 2875));
    EXPECT_EQ(posts.count(), 0);
    run(1.55f);
    EXPECT_EQ(helicopter->getPosition(), Vec2(2433, 2895));
    EXPECT_EQ(shadow->getOpacity(), 255);
    EXPECT_NEAR(shadow->getScale(), 0.7f, 1e-3);
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange), std::vector<std::string>{"fly_to_base"});
    // The landing puts the two soldiers down (once: the post above is the landing's own).
    for (int tag : {HVRBuildingScene::kLandedSoldierTag, HVRBuildingScene::kLandedSoldierTag + 1})
        EXPECT_NE(city->getMapLayer()->getChildByTag(tag), nullptr) << tag;

    // Needed to ask for the parent afterwards, since the city lets go of the helicopter in the
    // next call.
    HVRSafeObject<Sprite> kept = helicopter;
    city->raisingFlag(0);  // no flag sprite: the helicopters still go
    EXPECT_EQ(kept->getParent(), nullptr);
    EXPECT_EQ(city->getHelicopter(0), nullptr);
    EXPECT_EQ(city->getHelicopter(1), nullptr);
}

TEST_F(CityCartoonsTest, TheFirstHeroFadesInWhereTheShipWas) {
    HVRBuildingScene* city = enterCity();
    ASSERT_NE(city, nullptr);
    Node* hero = city->getHangmu();
    ASSERT_NE(hero, nullptr);
    hero->setVisible(false);
    city->showMainShip();
    HVRSafeObject<HVRGuideBattleShip> battleShip = city->getGuideBattleShip();
    city->showFirstHero();
    EXPECT_FALSE(city->getMainShip()->isVisible());
    EXPECT_TRUE(hero->isVisible());
    // Visible but fully transparent: the fade needs a visible node and starts from zero.
    EXPECT_EQ(hero->getOpacity(), 0);
    EXPECT_EQ(city->getLastTargetPoint(), hero->getPosition());
    run(1.05f);
    EXPECT_EQ(battleShip->getParent(), nullptr);
    EXPECT_EQ(city->getGuideBattleShip(), nullptr);
    run(1.55f);
    EXPECT_EQ(hero->getOpacity(), 255);
}

// The set-up places just the main building, so the arrow finds no target. The camera and the arrow
// must stay as they were, while the timed stop is still scheduled and still runs out after 10 s.
TEST_F(CityCartoonsTest, TheBarracksArrowWithoutBarracksMovesNothingAndStillStops) {
    HVRBuildingScene* city = enterCity();
    ASSERT_NE(city, nullptr);
    run(1);
    const Vec2 before = city->getLastTargetPoint();
    Node* arrow = city->getGuideArrow();
    ASSERT_NE(arrow, nullptr);
    city->playArrowOnAvailableTroopBuilding();
    EXPECT_TRUE(city->getArrowPoints().empty());
    EXPECT_EQ(city->getLastTargetPoint(), before);
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_TRUE(city->isScheduled("HVRBuildingScene::stopPlayArrowOnTroopBuilding"));
    run(10.1f);
    EXPECT_FALSE(city->isScheduled("HVRBuildingScene::stopPlayArrowOnTroopBuilding"));

    PostLog posts({notice::kGuideIndexChange});
    arrow->setVisible(true);
    // Called by hand with the arrow made visible, to show that the stop hides it and posts its
    // step even when no arrow was played before.
    city->stopArrowClick(0);
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange), std::vector<std::string>{"fengshou1"});
}

TEST_F(CityCartoonsTest, TheWatchTowerAndFieldArrowsPointAtTheirBuildingsForTheirTime) {
    putBuilding(417000, 3, 1, "tower");
    putBuilding(413000, 17, 1, "farm");
    putBuilding(415000, 20, 1, "mine");
    // Has the same building id as the farm at position 17 but must get no arrow: the fields row
    // expects 17 and 20 alone, so the position decides as well as the id.
    putBuilding(413000, 27, 1, "farBeyond");
    struct Case {
        const char* name;
        // A member pointer, unlike the functions in the tables above, because it can be compared;
        // the check for the tower row relies on that.
        void (HVRBuildingScene::*start)();
        Vec2 camera;
        std::vector<int> positions;
        const char* stopKey;
        float stopSeconds;
    };
    const Case cases[] = {
        {"watch tower", &HVRBuildingScene::playArrowOnWatchTower, Vec2(1450, 2328), {3},
         HVRBuildingScene::kStopWatchTowerArrowKey, 10},
        {"fields", &HVRBuildingScene::makeCanPlayArrowPoint, Vec2(2600, 728), {17, 20},
         HVRBuildingScene::kStopArrowClickKey, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRBuildingScene* city = enterCity();
        ASSERT_NE(city, nullptr);
        run(1);
        // Filled before the start so that the tower row can see it emptied when its arrow stops.
        UserDefault::getInstance()->setStringForKey("onZombieGuide", "11970300");
        Node* arrow = city->getGuideArrow();
        ASSERT_NE(arrow, nullptr);
        (city->*c.start)();
        EXPECT_EQ(city->getLastTargetPoint(), c.camera);
        // Ends the test on a wrong count, since the loop below and the check of the first point
        // index into this list.
        ASSERT_EQ(city->getArrowPoints().size(), c.positions.size());
        for (size_t i = 0; i < c.positions.size(); ++i) {
            HVRBuilding* building = city->getBuildingNodeAt(c.positions[i]);
            ASSERT_NE(building, nullptr);
            // The arrow points 50 above the middle of the building's top edge. A building of 200
            // by 100 would put it at (100, 150) from its position node.
            const Vec2 top = placeOf(city->getPositionNode(c.positions[i])) +
                             Vec2(building->getContentSize().width / 2, building->getContentSize().height + 50);
            EXPECT_EQ(city->getArrowPoints()[i], top) << i;
        }
        EXPECT_TRUE(arrow->isVisible());
        EXPECT_EQ(arrow->getPosition(), city->getArrowPoints()[0]);
        // The arrow must stand until 0.2 s before its time and be gone 0.2 s after it: 9.8 and
        // 10.2 s for the tower, 1.8 and 2.2 s for the fields.
        run(c.stopSeconds - 0.2f);
        EXPECT_TRUE(arrow->isVisible()) << "still pointing";
        run(0.4f);
        EXPECT_FALSE(arrow->isVisible());
        EXPECT_FALSE(city->isScheduled(c.stopKey));
        if (c.start == &HVRBuildingScene::playArrowOnWatchTower) {
            EXPECT_EQ(UserDefault::getInstance()->getStringForKey("onZombieGuide"), "");
        }
        city->removeFromParent();
    }
}

// The alarm arrow hangs on the running scene and not on the city, so it is looked up there by its
// tag.
TEST_F(CityCartoonsTest, TheAlarmArrowStaysEightSecondsAndTheCrashViewClearsTheTapRedirect) {
    putBuilding(417000, 3, 1, "tower");
    HVRBuildingScene* city = enterCity();
    ASSERT_NE(city, nullptr);
    run(1);
    Scene* running = Director::getInstance()->getRunningScene();
    city->initAlarmArrow();
    city->initAlarmArrow();
    Node* arrow = running->getChildByTag(HVRBuildingScene::kAlarmArrowTag);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getPosition(), Vec2(500, 340));
    EXPECT_EQ(arrow->getLocalZOrder(), 99999);
    size_t arrows = 0;
    // Counts by tag because a look-up returns just one match and would not reveal a duplicate.
    for (Node* child : running->getChildren()) arrows += child->getTag() == HVRBuildingScene::kAlarmArrowTag;
    EXPECT_EQ(arrows, 1u) << "a second call replaces the arrow";
    run(7.8f);
    EXPECT_NE(running->getChildByTag(HVRBuildingScene::kAlarmArrowTag), nullptr);
    run(0.4f);
    EXPECT_EQ(running->getChildByTag(HVRBuildingScene::kAlarmArrowTag), nullptr);

    // Any value but 0 would do here; the crash view must reset it.
    city->setClickId(423000);
    city->moveToWatchTowerCrash();
    EXPECT_EQ(city->getClickId(), 0);
    HVRBuilding* tower = city->getWatchTowerNode();
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(city->getLastTargetPoint(), placeOf(city->getPositionNode(3)) +
                                              Vec2(tower->getContentSize().width / 2, tower->getContentSize().height + 50));
    // In the own city going home changes nothing.
    city->goHome();
    run(0.5f);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), running);
}

// Follows the backup troops from the announcing picture to the army's numbers. The picture is gone
// by 3.1 s, the troops appear about a second later, march the legs of the road one after another,
// then fade out and are added to the soldiers.
TEST_F(CityCartoonsTest, TheBackupTroopsMarchEachLegOfTheRoadFacingItsWayAndJoinTheArmy) {
    // Each facing's walking frames, told apart by their frame.
    std::map<SpriteFrame*, std::string> facingOf;
    for (const char* facing : {"NW", "SW", "W"}) {
        for (int i = 0; i <= 7; ++i) {
            SpriteFrame* frame = SpriteFrame::create(kTexture, Rect(0, 0, 40, 60));
            // Eight frames for each facing, numbered 0 to 7. All share one texture, so the frame
            // object is what tells them apart.
            SpriteFrameCache::getInstance()->addSpriteFrame(frame, std::string("soldier_") + facing + "_move_" +
                                                                      std::to_string(i) + ".png");
            facingOf[frame] = facing;
        }
    }
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(kTexture, Rect(0, 0, 64, 40)), "FR.png");
    data()->playerInfo.countryFlag = "FR";
    data()->soldiers["107001"].free = 20;
    HVRBuildingScene* city = enterCity();
    ASSERT_NE(city, nullptr);
    run(1);
    Scene* running = Director::getInstance()->getRunningScene();

    city->showBackupTroopCartoon();
    Node* picture = running->getChildByTag(HVRBuildingScene::kBackupPictureTag);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getChildrenCount(), 2u) << "the player's flag and its cover";
    run(2.9f);
    EXPECT_EQ(city->getBackupTroopNode(), nullptr);
    run(0.2f);
    EXPECT_EQ(running->getChildByTag(HVRBuildingScene::kBackupPictureTag), nullptr);
    EXPECT_EQ(city->getLastTargetPoint(), HVRBuildingScene::kBackupTroopStart);
    // The troops come a second after the camera went to their start.
    run(0.85f);
    EXPECT_EQ(city->getBackupTroopNode(), nullptr);
    // Steps one frame at a time and stops on the frame where the troops appear, because the leg
    // times below count from that moment. The limit of 20 frames keeps the loop from running
    // forever if they never come.
    for (int frame = 0; frame < 20 && !city->getBackupTroopNode(); ++frame) run(1 / 60.f);
    Node* troops = city->getBackupTroopNode();
    ASSERT_NE(troops, nullptr);
    EXPECT_EQ(troops->getParent(), city->getMapLayer());
    EXPECT_EQ(troops->getLocalZOrder(), HVRBuildingScene::kBackupTroopZ);
    ASSERT_EQ(troops->getChildrenCount(), 15u);
    for (int tag = 0; tag < 15; ++tag) EXPECT_NE(troops->getChildByTag(tag), nullptr) << tag;
    // Taken while the troops are on the map, so their parent can be checked once the march has
    // removed them.
    HVRSafeObject<Node> held(troops);

    // Halfway along each leg: halfway between its ends, every soldier walking its way, the camera
    // with the troops.
    Vec2 from = HVRBuildingScene::kBackupTroopStart;
    for (const HVRBuildingScene::TroopLeg& leg : HVRBuildingScene::backupTroopLegs()) {
        SCOPED_TRACE(std::string(leg.facing) + " to " + std::to_string(leg.to.x));
        // A leg takes its length divided by its speed: 300 at a speed of 100 is 3 s, with the
        // check at 1.5 s.
        const float seconds = from.distance(leg.to) / leg.speed;
        run(seconds / 2);
        // Each run is rounded to whole frames and the differences add up over the legs, hence the
        // tolerance instead of an exact point.
        EXPECT_LT(troops->getPosition().distance((from + leg.to) * 0.5f), 6.0f);
        EXPECT_EQ(city->getTroopFacing(), leg.facing);
        for (Node* child : troops->getChildren()) {
            auto* soldier = dynamic_cast<Sprite*>(child);
            ASSERT_NE(soldier, nullptr);
            EXPECT_NE(soldier->getActionByTag(HVRBuildingScene::kTroopWalkTag), nullptr);
            // Reads the facing from the frame on display and not from the city's own record. A
            // frame outside the map yields an empty name, which fails the comparison.
            EXPECT_EQ(facingOf[soldier->getSpriteFrame()], leg.facing) << child->getTag();
        }
        // The camera follows at intervals through a scheduled call, so it may trail the troops a
        // little.
        EXPECT_LT(city->getLastTargetPoint().distance(troops->getPosition()), 30.0f);
        run(seconds / 2);
        // The next leg begins where this one ended.
        from = leg.to;
    }
    // Through the gate the soldiers fade out; the backup joins the free soldiers.
    run(0.7f);
    EXPECT_EQ(troops->getParent(), nullptr);
    EXPECT_EQ(city->getBackupTroopNode(), nullptr);
    EXPECT_FALSE(city->isScheduled(HVRBuildingScene::kFocusTroopsKey));
    // Each of the three kinds gains 100: the 20 already there become 120, and the two without any
    // get an entry with 100.
    EXPECT_EQ(data()->soldiers["107001"].free, 120);
    EXPECT_EQ(data()->soldiers["107101"].free, 100);
    EXPECT_EQ(data()->soldiers["107201"].free, 100);
    EXPECT_EQ(data()->soldiers["107201"].id, "107201");
}

// The tour starts at the castle for both forces and splits by 2.6 s: force 1 ends at (2950, 1000),
// force 2 at (1300, 1130).
TEST_F(CityCartoonsTest, TheTourEndsAtTheForcesFrontDoor) {
    for (int force : {1, 2}) {
        SCOPED_TRACE(force);
        data()->setPlayerForce(force);
        HVRBuildingScene* city = enterCity();
        ASSERT_NE(city, nullptr);
        city->watchCity();
        EXPECT_EQ(city->getLastTargetPoint(), placeOf(city->getPositionNode(0)));
        run(2.6f);
        EXPECT_EQ(city->getLastTargetPoint(), force == 1 ? Vec2(2950, 1000) : Vec2(1300, 1130));
        city->removeFromParent();
    }
}

// The hero stops 100 short of the lord on the side it came from, level with him, and the lord's
// horizontal scale takes the sign of that side.
TEST_F(CityCartoonsTest, TheGuideHeroStopsBesideTheLordWhoTurnsToIt) {
    HVRBuildingScene* city = enterCity();
    ASSERT_NE(city, nullptr);
    Node* hero = city->getHangmu();
    Node* lord = city->getLayoutMember("m_lingzhuNode");
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(lord, nullptr);
    struct Case {
        float heroX;  ///< relative to the lord
        float stop;   ///< where the hero stops, relative to the lord
        float lordFacing;
    };
    // Both rows use the same city, so the second finds the lord still turned left from the first
    // and proves that he turns back.
    for (const Case& c : {Case{-300, -100, -1}, Case{400, 100, 1}}) {
        SCOPED_TRACE(c.heroX);
        hero->setVisible(false);
        hero->setPosition(lord->getPosition() + Vec2(c.heroX, -50));
        city->showGuideHero();
        EXPECT_TRUE(hero->isVisible());
        // Tests just the sign, whatever the size of the scale: -0.8 times -1 is 0.8, which passes.
        EXPECT_GT(lord->getScaleX() * c.lordFacing, 0) << "the lord faces the hero";
        run(3.1f);
        EXPECT_EQ(hero->getPosition(), lord->getPosition() + Vec2(c.stop, 0));
    }
}

// The second call must return the same object and leave a single child, so calling it again is
// harmless.
TEST_F(CityCartoonsTest, TheCargoShipIsAddedOnceAfterTheTutorial) {
    HVRBuildingScene* city = enterCity();
    ASSERT_NE(city, nullptr);
    HVRActBuilding* cargo = city->addCargoBuildAfterGuide();
    ASSERT_NE(cargo, nullptr);
    EXPECT_EQ(cargo->getActivityId(), HVRActBuilding::kCargoShip);
    EXPECT_EQ(cargo->getParent(), city->getLayoutMember("m_cargoNode"));
    // The city's cargo look-up finds it: a second call adds nothing.
    EXPECT_EQ(city->addCargoBuildAfterGuide(), cargo);
    EXPECT_EQ(city->getLayoutMember("m_cargoNode")->getChildrenCount(), 1u);
}

}  // namespace
