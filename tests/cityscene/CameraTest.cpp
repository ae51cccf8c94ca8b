/*
 * Drives the city scene's camera and checks where the map layer ends up, at what scale, and
 * whether the camera is locked. A test first puts the player and the tutorial into a known state
 * through shared singletons, then creates or enters a city, asks for a move directly or by
 * notification, and lets the director run for as long as the move needs. The order matters, since
 * the city picks its first view from that shared state. Expected positions come from the camera's
 * own clamping, and singleton state such as the tutorial step is put back at the end of the tests
 * that change it last.
 */
#include "cityscene/CitySceneFixture.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/HVRGuideController.h"
#include "controller/PortActController.h"
#include "view/HVRGameUI.h"

using namespace engine;

namespace {

class CityCameraTest : public CitySceneTest {
protected:
    // Runs the director for that many seconds in frames of 1/60 s.
    static void run(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame instead of cutting off: 2.6 s
        // gives 156 frames and 0.15 s gives 9, even if the float product falls just under the
        // whole number.
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame)
            Director::getInstance()->mainLoop(1 / 60.f);
    }
    // Past the tutorial's start on the first showing (0.5 s): with no step to run it ends the
    // chain, and that guide end holds every move at the start scale for 2 s.
    static void passTheStartsGuideEnd() { run(2.6f); }
    // The default separates a key that was never written from one that was, which the first-entry
    // cases below depend on.
    static std::string stored(const char* key) { return UserDefault::getInstance()->getStringForKey(key, "<none>"); }
    // Writes straight into the shared player data, so it has to come before the city is created.
    // Level 1 with 0 exp makes a first entry; level 5 with 100 exp does not.
    static void setPlayer(int level, int exp) {
        data()->playerInfo.level = level;
        data()->playerInfo.exp = exp;
    }
    // The position the camera's clamping gives the map layer for p.
    static Vec2 clamped(HVRBuildingScene* city, Vec2 p) {
        // boundPos changes its argument in place. Because p is a copy, the caller keeps the
        // unclamped position and can compare the two.
        city->getCamera()->boundPos(p);
        return p;
    }
};

// Goes through the three ways a first entry can end: the tutorial is prepared, nothing is prepared
// and the map stays at zero, or the map moves to the default view. The second and third case
// differ from the first in one input each, the channel or the pending first step.
TEST_F(CityCameraTest, ANewPlayersFirstEntryPreparesTheTutorialOrPutsTheViewAtTheCitysDefault) {
    struct Case {
        const char* name;
        bool tutorial;
        const char* channel;
        const char* hideQuestGuide;  // "<none>": not written
        const char* onFixWatchTower;
        bool newGuide;
        bool movedToDefault;
    };
    const Case cases[] = {
        {"tutorial", true, "google", "hideQuest", "", true, false},
        {"tutorial on the review channel", true, "common", "<none>", "<none>", false, false},
        {"no tutorial", false, "google", "", "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // UserDefault keeps its values from one case to the next, so without this the keys written
        // by the first case would show up in the second, which expects them unwritten.
        for (const char* key : {"hideQuestGuide", "firstGoWorld", "firstEnterBook", "onFixWatchTower"})
            UserDefault::getInstance()->deleteValueForKey(key);
        HVRGuideController::getInstance()->setNewGuide(false);
        HVRGuideController::getInstance()->setFirstStepPending(c.tutorial);
        data()->publishRegion = c.channel;
        setPlayer(1, 0);
        // The counter belongs to a singleton and keeps growing over the cases, so only the
        // difference across the creation counts.
        const int hidesBefore = HVRGameUI::getInstance()->questHides();

        // The city is only created here, not entered, and no frame runs: everything checked below
        // has to be done by the time create returns.
        HVRBuildingScene* city = HVRBuildingScene::create(1);
        ASSERT_NE(city, nullptr);
        EXPECT_TRUE(city->isFirstEntry());
        EXPECT_FLOAT_EQ(city->getTouchLayerScale(), HVRBuildingScene::kStartScale);
        EXPECT_EQ(stored("hideQuestGuide"), c.hideQuestGuide);
        EXPECT_EQ(stored("onFixWatchTower"), c.onFixWatchTower);
        EXPECT_EQ(stored("firstGoWorld"), c.newGuide ? "firstGoWorld" : "<none>");
        EXPECT_EQ(stored("firstEnterBook"), c.newGuide ? "firstEnterBook" : "<none>");
        EXPECT_EQ(HVRGuideController::getInstance()->isNewGuide(), c.newGuide);
        EXPECT_EQ(HVRGameUI::getInstance()->questHides() - hidesBefore, c.newGuide ? 1 : 0);
        // Only the case without a tutorial moves the map. The default goes through the camera's
        // bounds like other positions, so the raw numbers cannot be compared directly.
        const Vec2 expected = c.movedToDefault ? clamped(city, Vec2(-2412, -1468)) : Vec2::ZERO;
        EXPECT_EQ(city->getMapLayer()->getPosition(), expected);
    }
}

TEST_F(CityCameraTest, LeavingTheCitySavesItsViewAndTheNextCityStartsThereUnlessAPortRewardWaits) {
    setPlayer(5, 100);
    HVRBuildingScene* first = enterCity();
    // A clamped move at the start scale: a position the next city can take as it is.
    first->getMapLayer()->setScale(HVRBuildingScene::kStartScale);
    first->onMoveToPos(1500, 1200, 4, 0, 1.0f, true, false);
    const Vec2 left = first->getMapLayer()->getPosition();
    ASSERT_NE(left, Vec2::ZERO);
    // Changes the zoom after the position was read, so the saved zoom can only match if it is
    // taken at the moment of leaving, not from the last move.
    first->getMapLayer()->setScale(0.9f);
    // Leaving the scene is what writes the view to the city data. The position was copied into a
    // local before this, so the old city is not needed for the checks that follow.
    first->removeFromParent();
    EXPECT_FLOAT_EQ(city()->savedZoom, 0.9f);
    // The position is stored as whole numbers, cut towards zero: -812.6 would be kept as -812. The
    // next city is therefore compared with the stored values and not with the exact position.
    EXPECT_EQ(city()->savedX, static_cast<int>(left.x));
    EXPECT_EQ(city()->savedY, static_cast<int>(left.y));

    HVRBuildingScene* next = HVRBuildingScene::create(1);
    EXPECT_FALSE(next->isFirstEntry());
    EXPECT_EQ(next->getMapLayer()->getPosition(), Vec2(static_cast<float>(city()->savedX), static_cast<float>(city()->savedY)));

    // The saved view still exists at this point. A running cargo with a reward time set takes
    // precedence over it and sends the new city to the default view.
    PortActController::getInstance()->cargoOn = true;
    PortActController::getInstance()->cargoRewardTime = 1;
    HVRBuildingScene* rewarded = HVRBuildingScene::create(1);
    EXPECT_EQ(rewarded->getMapLayer()->getPosition(), clamped(rewarded, Vec2(-2412, -1468)));
}

// All three moves pass false as the sixth argument, the one that is true for the clamped moves
// elsewhere. Kind 2 then stays unclamped even at y 3000, while kind 4 still clamps once y reaches
// 1000; 999 and 1000 sit on both sides of that limit.
TEST_F(CityCameraTest, KindFourKeepsTheScaleAndClampsFromYOneThousand) {
    setPlayer(5, 100);
    HVRBuildingScene* city = enterCity();
    struct Case {
        int kind;
        float y;
        bool clamps;
    };
    // x = 0 puts the target's map point on the screen anchor: the map's left edge inside the window.
    for (const Case c : {Case{4, 999, false}, Case{4, 1000, true}, Case{2, 3000, false}}) {
        SCOPED_TRACE(std::to_string(c.kind) + " at y " + std::to_string(c.y));
        // Kind 4 keeps whatever scale it finds, so the scale is set to a known 0.8, different from
        // the 1.0 the move asks for.
        city->getMapLayer()->setScale(0.8f);
        city->onMoveToPos(0, c.y, c.kind, 0, 1.0f, false, false);
        const float scale = c.kind == 4 ? 0.8f : 1.0f;
        EXPECT_FLOAT_EQ(city->getTouchLayerScale(), scale);
        const Vec2 target = city->getLastTargetPosition();
        EXPECT_EQ(city->getLastTargetPoint(), Vec2(0, c.y));
        EXPECT_EQ(city->getMapLayer()->getPosition(), c.clamps ? clamped(city, target) : target);
        // Makes sure the target really lies outside the bounds. If it lay inside, clamped and
        // unclamped would be equal and the check above would pass for either rule.
        EXPECT_NE(target, clamped(city, target));
    }
}

// The 30 s passed to the second move are not used; the distance decides. If no clamping
// interferes, the two points are 1700 by 1200 apart at scale 1, about 2081 points, which at 1500 a
// second is roughly 1.39 s.
TEST_F(CityCameraTest, ALongMoveOutsideTheTutorialTakesItsDistanceAtFifteenHundredPointsASecond) {
    setPlayer(5, 100);
    HVRBuildingScene* city = enterCity();
    passTheStartsGuideEnd();  // the tutorial's start also frees the camera
    city->onMoveToPos(2300, 1900, 2, 0, 1.0f, true, false);
    const Vec2 start = city->getMapLayer()->getPosition();
    city->onMoveToPos(600, 700, 2, 30.0f, 1.0f, true, false);
    const Vec2 target = city->getLastTargetPosition();
    const float seconds = start.distance(target) / 1500.0f;
    ASSERT_GT(seconds, 0.5f);
    EXPECT_TRUE(city->isCameraLocked());
    // A move while the camera is locked is dropped, its zoom too: the first one ends where it was going.
    city->onMoveToPos(2300, 1900, 2, 5.0f, 0.7f, true, false);
    EXPECT_FLOAT_EQ(city->getTouchLayerScale(), 1.0f);

    run(seconds / 2);
    EXPECT_NE(city->getMapLayer()->getPosition(), target);
    // The map has arrived 0.05 s after the computed end, yet the lock is still on; it is off 0.1 s
    // later. The lock therefore outlasts the movement slightly, and code that waits for the unlock
    // can count on the map having arrived.
    run(seconds / 2 + 0.05f);
    EXPECT_LT(city->getMapLayer()->getPosition().distance(target), 1.0f);
    EXPECT_TRUE(city->isCameraLocked());
    run(0.1f);
    EXPECT_FALSE(city->isCameraLocked());
}

TEST_F(CityCameraTest, AMoveDuringTheTutorialRunsItsWholeTimeAndLeavesTheCameraLocked) {
    setPlayer(5, 100);
    HVRBuildingScene* city = enterCity();
    passTheStartsGuideEnd();  // the tutorial's start also frees the camera
    city->onMoveToPos(2300, 1900, 2, 0, 1.0f, true, false);
    HVRGuideController::getInstance()->setCurrentStepId("6010100");
    city->onMoveToPos(2200, 1800, 2, 1.0f, 1.0f, true, false);
    const Vec2 target = city->getLastTargetPosition();
    run(0.5f);
    EXPECT_NE(city->getMapLayer()->getPosition(), target);
    run(1.0f);
    EXPECT_EQ(city->getMapLayer()->getPosition(), target);
    EXPECT_TRUE(city->isCameraLocked());
    // The controller is a singleton that outlives this test, so the step set above is taken back.
    HVRGuideController::getInstance()->setCurrentStepId("");
}

TEST_F(CityCameraTest, GoingBackReturnsToTheViewSavedWhenTheFullScreenViewOpened) {
    setPlayer(5, 100);
    HVRBuildingScene* city = enterCity();
    city->onMoveToPos(2000, 1500, 2, 0, 1.0f, true, false);
    const Vec2 saved = city->getMapLayer()->getPosition();

    // Without a saved view nothing moves.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMainSceneGoBack);
    EXPECT_FALSE(city->isCameraLocked());

    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMainSceneSavePos);
    EXPECT_TRUE(city->hasSavedView());
    // Changes position and scale together, so the return has to restore both of them.
    city->onMoveToPos(1200, 900, 2, 0, 0.7f, true, false);
    ASSERT_NE(city->getMapLayer()->getPosition(), saved);

    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMainSceneGoBack);
    // The saved view is used up as soon as the return starts, before the map has arrived, so a
    // second go-back would find nothing to return to.
    EXPECT_FALSE(city->hasSavedView());
    EXPECT_TRUE(city->isCameraLocked());
    run(0.3f);
    EXPECT_EQ(city->getMapLayer()->getPosition(), saved);
    EXPECT_FLOAT_EQ(city->getTouchLayerScale(), 1.0f);
    EXPECT_FALSE(city->isCameraLocked());
}

TEST_F(CityCameraTest, GoingBackForgetsTheSelectionAndKeepsTheViewWhileTheKeptArrowShows) {
    setPlayer(5, 100);
    HVRBuildingScene* city = enterCity();
    passTheStartsGuideEnd();
    Node* arrow = Node::create();
    // The map layer holds the arrow as its child, which keeps the node alive for all the cases
    // while the city only gets a pointer to it.
    city->getMapLayer()->addChild(arrow);
    city->setGuideArrow(arrow);
    struct Case {
        const char* name;
        bool saved;
        bool keepArrow;
        bool arrowVisible;
        bool movesBack;
    };
    // The view goes back only if one was saved and the arrow is not both kept and visible. In the
    // second case both hold, so the map stays at the moved position with scale 0.7; in the last
    // two one of them is missing, so it returns to scale 1.0.
    const Case cases[] = {
        {"nothing saved", false, true, true, false},
        {"kept arrow on screen", true, true, true, false},
        {"kept arrow hidden", true, true, false, true},
        {"arrow on screen, not kept", true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run(0.3f);
        // A locked camera drops moves, so a lock left over from the previous case would leave the
        // map where it was and make the positions below meaningless.
        ASSERT_FALSE(city->isCameraLocked());
        city->onMoveToPos(2000, 1500, 2, 0, 1.0f, true, false);
        const Vec2 saved = city->getMapLayer()->getPosition();
        if (c.saved) HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMainSceneSavePos);
        city->onMoveToPos(1200, 900, 2, 0, 0.7f, true, false);
        const Vec2 moved = city->getMapLayer()->getPosition();
        ASSERT_NE(moved, saved);
        city->setKeepArrow(c.keepArrow);
        arrow->setVisible(c.arrowVisible);
        city->setLastSelectedPosition(12);

        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMainSceneGoBack);
        // Holds for every case, also where the map does not move: the selection is reset to -1 and
        // the saved view is gone either way.
        EXPECT_EQ(city->getLastSelectedPosition(), -1);
        EXPECT_FALSE(city->hasSavedView());
        EXPECT_EQ(city->isCameraLocked(), c.movesBack);
        run(0.3f);
        EXPECT_EQ(city->getMapLayer()->getPosition(), c.movesBack ? saved : moved);
        EXPECT_FLOAT_EQ(city->getTouchLayerScale(), c.movesBack ? 1.0f : 0.7f);
    }
}

TEST_F(CityCameraTest, ForTwoSecondsAfterEachTutorialEndEveryMoveTakesTheStartScale) {
    setPlayer(5, 100);
    HVRBuildingScene* city = enterCity();
    // Asks for 1.2 with time 0, so the scale is set within the call and the lambda returns what
    // the city really took.
    auto moveScale = [city] {
        city->onMoveToPos(1800, 1400, 2, 0, 1.2f, true, false);
        return city->getTouchLayerScale();
    };
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGuideEnd);
    EXPECT_FLOAT_EQ(moveScale(), HVRBuildingScene::kStartScale);
    run(1.5f);
    // A second end starts its own two seconds.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGuideEnd);
    // Now 2.5 s after the first end and 1.0 s after the second. If the first end's two seconds
    // still released the hold at 2.0 s, this move would already get 1.2. The release comes at 3.5
    // s, before the last check at 3.6 s.
    run(1.0f);
    EXPECT_FLOAT_EQ(moveScale(), HVRBuildingScene::kStartScale);
    run(1.1f);
    EXPECT_FALSE(city->isForcedZoom());
    EXPECT_FLOAT_EQ(moveScale(), 1.2f);
}

TEST_F(CityCameraTest, TheMoveNotificationTakesItsNumbersAndIgnoresAnythingElse) {
    setPlayer(5, 100);
    HVRBuildingScene* city = enterCity();
    city->onMoveToPos(2300, 1900, 2, 0, 1.0f, true, false);
    const Vec2 before = city->getLastTargetPoint();
    // The payload is a String where a Dictionary is expected. The handler has to check the type
    // first and leave the last target as it was.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMoveToPosition, String::create("x"));
    EXPECT_EQ(city->getLastTargetPoint(), before);

    // The numbers travel as text and no kind is given, so the handler has to parse the fields and
    // manage without the missing one.
    Dictionary* move = Dictionary::create();
    move->setObject(String::create("0"), "time");
    move->setObject(String::create("1800"), "x");
    move->setObject(String::create("1400"), "y");
    move->setObject(String::create("0.9"), "scale");
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMoveToPosition, move);
    EXPECT_EQ(city->getLastTargetPoint(), Vec2(1800, 1400));
    EXPECT_FLOAT_EQ(city->getTouchLayerScale(), 0.9f);
    // The map point lands on the window centre.
    const Size window = Director::getInstance()->getWinSize();
    const Vec2 drawn = city->onGetSceenPt(1800, 1400);
    EXPECT_NEAR(drawn.x, window.width / 2, 1.0f);
    EXPECT_NEAR(drawn.y, window.height / 2, 1.0f);
}

// Building keys are made of the item id and the position: 412000 at position 17 has the key 412000
// * 1000 + 17 = 412000017. The moves here take an id, a key or a bare position, and all of them
// have to end at the middle of the same kind of node.
TEST_F(CityCameraTest, MovesToABuildingCentreItsMiddleAtTheZoomOfItsType) {
    setPlayer(5, 100);
    putBuilding(400000, 0, 10, "main");
    putBuilding(412000, 17, 3, "farm");
    HVRBuildingScene* city = enterCity();
    HVRBuilding* main = city->getBuildingNode(HVRBuildingController::kMainBuildingKey);
    ASSERT_NE(main, nullptr);
    // Half the size is cut to whole points, as the move does it: a width of 251 adds 125, not
    // 125.5.
    const Vec2 middle = city->getPositionNode(0)->getPosition() +
                        Vec2(static_cast<int>(main->getContentSize().width / 2),
                             static_cast<int>(main->getContentSize().height / 2));

    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMainSceneSavePos);
    city->onMoveToBuild(400000, false);
    // A move to a building drops the saved view, so a later go-back does not pull the map away
    // from it.
    EXPECT_FALSE(city->hasSavedView());
    EXPECT_EQ(city->lastShadowPlayed(), HVRBuildingController::kMainBuildingKey);
    Sprite* picture = main->getMainSprite();
    ASSERT_NE(picture, nullptr);
    EXPECT_GT(picture->getNumberOfRunningActions(), 0u) << "the building's highlight plays";
    run(1.1f);
    EXPECT_FLOAT_EQ(city->getTouchLayerScale(), 0.68f);
    // The middle on the window centre, as far as the map's bounds let it.
    const Size window = Director::getInstance()->getWinSize();
    Layer* map = city->getMapLayer();
    // Solves the layer's transform for its position. A layer scaled by s around its anchor draws
    // map point x at position + width * anchor * (1 - s) + x * s. With width 1000, anchor 0.5 and
    // s 0.68 the middle term is 160, which has to be subtracted along with the scaled middle.
    const Vec2 centred(static_cast<int>(window.width / 2 - middle.x * 0.68f -
                                        map->getContentSize().width * map->getAnchorPoint().x * (1 - 0.68f)),
                       static_cast<int>(window.height / 2 - middle.y * 0.68f -
                                        map->getContentSize().height * map->getAnchorPoint().y * (1 - 0.68f)));
    EXPECT_LT(map->getPosition().distance(clamped(city, centred)), 1.0f);

    struct Case {
        int value;
        int kind;
        float zoom;
    };
    // The cases below compare zooms, and the hold of the start scale after the tutorial's end
    // would override each of them.
    passTheStartsGuideEnd();
    // Keys of the main building, the field, by position; kind 4 keeps the scale of other keys.
    for (const Case c : {Case{400000000, 2, 0.6f}, Case{400000000, 4, 0.68f}, Case{412000017, 2, 1.3f},
                         Case{17, 4, 0.68f}}) {
        SCOPED_TRACE(c.value);
        city->getMapLayer()->setScale(0.68f);
        city->onMoveToBuildAndOpen(c.value, c.kind, 0, true);
        EXPECT_FLOAT_EQ(city->getTouchLayerScale(), c.zoom);
        // Small values are positions and large ones are keys, so 17 has to lead to the same farm
        // as 412000017.
        HVRBuilding* node = c.value > 1000 ? city->getBuildingNode(c.value) : city->getBuildingNodeAt(c.value);
        EXPECT_EQ(city->getLastTargetPoint(),
                  node->getParent()->getPosition() + Vec2(static_cast<int>(node->getContentSize().width / 2),
                                                          static_cast<int>(node->getContentSize().height / 2)));
    }
    // An absent key moves nothing.
    const Vec2 before = city->getLastTargetPoint();
    city->onMoveToBuildAndOpen(403000004, 2, 0, true);
    EXPECT_EQ(city->getLastTargetPoint(), before);

    // The highlight ends by the building's key; another key leaves it playing.
    city->stopShadow(403000004);
    EXPECT_GT(picture->getNumberOfRunningActions(), 0u);
    city->stopShadow(HVRBuildingController::kMainBuildingKey);
    EXPECT_EQ(picture->getNumberOfRunningActions(), 0u);
    // Stopping the actions alone could leave the picture in a tint from the middle of the
    // highlight, so its colour has to return to white too.
    EXPECT_EQ(picture->getColor(), Color3B::WHITE);
}

TEST_F(CityCameraTest, DuringTheTutorialAMoveToABuildingGoesToTheTapItWaitsFor) {
    setPlayer(5, 100);
    putBuilding(400000, 0, 10, "main");
    putBuilding(412000, 17, 3, "farm");
    HVRBuildingScene* city = enterCity();
    // No tap waited for yet: the tutorial's move goes nowhere.
    HVRGuideController::getInstance()->setCurrentStepId("6010100");
    const Vec2 before = city->getMapLayer()->getPosition();
    city->onMoveToBuild(400000, false);
    run(1.1f);
    EXPECT_EQ(city->getMapLayer()->getPosition(), before);
    EXPECT_EQ(city->lastShadowPlayed(), 0);

    // From here on the tutorial waits for a tap on the farm. With step "6010100" a request for the
    // main building is therefore redirected to 412000017 at zoom 1.0, while the other two cases go
    // to the main building at 0.68.
    city->setClickId(412000);
    struct Case {
        const char* step;  // "": no tutorial
        int highlighted;
        float zoom;
    };
    // Step "6077000" moves where it is asked to.
    for (const Case c : {Case{"", 400000000, 0.68f}, Case{"6010100", 412000017, 1.0f}, Case{"6077000", 400000000, 0.68f}}) {
        SCOPED_TRACE(c.step);
        HVRGuideController::getInstance()->setCurrentStepId(c.step);
        city->onMoveToBuild(400000, false);
        EXPECT_EQ(city->lastShadowPlayed(), c.highlighted);
        run(1.1f);
        EXPECT_FLOAT_EQ(city->getTouchLayerScale(), c.zoom);
    }
    HVRGuideController::getInstance()->setCurrentStepId("");
}

TEST_F(CityCameraTest, TheQuickMoveFlashesTheScreenAndUnlocksWhenItEnds) {
    setPlayer(5, 100);
    HVRBuildingScene* city = enterCity();
    // The flash hangs on the city itself and not on the map layer, so it neither moves nor scales
    // with the map. The flash and the lock both have to be gone 0.15 s after the one-second move.
    city->moveToPosQ(1800, 1400, 2, 1.0f, 0.8f, true, false);
    Node* flash = city->getChildByTag(HVRBuildingScene::kFlashTag);
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->getLocalZOrder(), 10000);
    EXPECT_TRUE(city->isCameraLocked());
    run(1.0f);
    EXPECT_FLOAT_EQ(city->getTouchLayerScale(), 0.8f);
    run(0.15f);
    EXPECT_EQ(city->getChildByTag(HVRBuildingScene::kFlashTag), nullptr);
    EXPECT_FALSE(city->isCameraLocked());
}

TEST_F(CityCameraTest, TheCityOpensOnTheHallSquareOrOnTheShipDuringTheTutorial) {
    setPlayer(5, 100);
    for (const bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial ? "tutorial" : "no tutorial");
        HVRGuideController::getInstance()->setInNewGuide(tutorial);
        // Both as first showings: a later one starts the tutorial at once, which with no step to
        // run ends it, clears the new-player flag and holds the start scale.
        HVRBuildingController::getInstance()->cityShown = false;
        HVRBuildingScene* city = enterCity();
        EXPECT_FLOAT_EQ(city->getTouchLayerScale(), tutorial ? 0.4f : 0.55f);
        EXPECT_NE(city->getLastTargetPoint(), Vec2(938, 1925));
        // Takes the first city away before the next one is entered, so the two never show at the
        // same time.
        city->removeFromParent();
    }
    HVRGuideController::getInstance()->setInNewGuide(false);
}

}  // namespace
