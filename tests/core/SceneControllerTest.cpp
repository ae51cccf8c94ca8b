/*
 * Checks how the scene controller switches scenes, from the direct switch out of the loading scene
 * to the cloud transition, with its queue of waiting switches and the visit that waits for a
 * server reply. The fixture resets the shared controllers, installs a fresh container and records
 * three notifications together with the scene current at each. Time passes only through step(), so
 * a test can stop before the clouds cover the screen, at the switch or after they open. Commands
 * are read from the network queue and answered by hand. A scene's tag carries its id and its keep
 * and clean-up flags, which many expectations rely on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/HVRGATrackingController.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRScreenNotifications.h"
#include "command/CommandBase.h"
#include "controller/HVRNetController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "scene/battle/BattleScene.h"
#include "scene/battle/HVRBattleObjectManager.h"
#include "scene/building/HVRBuildingScene.h"
#include "scene/world/HVRCloudView.h"
#include "support/EngineTest.h"
#include "view/HVRGameUI.h"

using namespace engine;

namespace {

// Records the names of the notifications it observes, with the scene current at each.
struct PostRecorder : Ref {
    std::vector<std::string> names;
    std::vector<int> sceneIds;
    void onPost(Ref*, const std::string& name) {
        names.push_back(name);
        // Read at the moment of the post, so a test can tell whether the scene had already changed
        // when it was announced. Entry i belongs to names[i].
        sceneIds.push_back(HVRSceneController::getInstance()->getCurrentSceneId());
    }
};

class SceneControllerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        HVRSceneController::purge();
        HVRGameUI::purgeData();
        // While this flag is set a visit needs no uid and sends no command, so it has to be off
        // for the visit tests.
        HVRGuideController::getInstance()->setFirstStepPending(false);
        // The dictionary is shared, and sheets named by an earlier battle would be treated as this
        // test's own.
        HVRBattleObjectManager::shared()->getResourceDict()->removeAllObjects();
        Director::getInstance()->replaceScene(HVRSceneContainer::create());
        // Starts with an empty request queue, which is what sent() reads.
        HVRNetController::purgeShared();
        for (const char* name : {notice::kSceneChanged, notice::kSceneChangeFinish, notice::kCheckTitanSceneButtons})
            HVRNotificationCenter::sharedNotificationCenter()->addObserver(&posts, &PostRecorder::onPost, name);
    }
    void TearDown() override {
        // posts is a member of the fixture and goes away with it, so its registrations in the
        // shared center have to end first.
        for (const char* name : {notice::kSceneChanged, notice::kSceneChangeFinish, notice::kCheckTitanSceneButtons})
            HVRNotificationCenter::sharedNotificationCenter()->removeObserver(&posts, name);
        HVRDialogController::getInstance()->removeAllDialog();
        EngineTest::TearDown();
        // The frame cache outlives the test; sheets left in it would make the checks for loaded
        // files depend on the test order.
        SpriteFrameCache::getInstance()->removeSpriteFrames();
    }
    HVRSceneController* scenes() { return HVRSceneController::getInstance(); }
    // Null when no transition is running, which the tests use to tell a direct switch from one
    // through the clouds.
    HVRCloudView* cloud() { return HVRCloudView::getRunningTransition(); }
    Node* sceneLayer() {
        Node* level = scenes()->getLevelNode(0);
        // The first child of level 0, or null when the level is empty. The pointer is not
        // retained, so a test that needs it after a switch has to retain it.
        return level->getChildrenCount() ? level->getChildren().front() : nullptr;
    }
    // Loading scene, then the city without a transition.
    void enterCity() {
        // Coming from the loading scene the switch is immediate, so the city is current when this
        // returns and no clouds are running.
        scenes()->gotoLoading(false);
        scenes()->gotoScene(1, false, true, -1);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(scenes()->getCurrentSceneId(), 1);
    }
    // Longer than closing and opening clouds together.
    void finishTransition() { step(0.1f, 12); }
    size_t count(const std::string& name) const {
        size_t n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const std::string& posted : posts.names) n += posted == name;
        return n;
    }

    // The commands sent so far: without a Java client they wait in the network controller's queue.
    static std::vector<HVRSafeObject<CommandBase>> sent() {
        const auto& queue = HVRNetController::shared()->getRequestQueue();
        // Copies into holders that retain the commands, so a command can be answered even if the
        // queue changes meanwhile.
        return {queue.begin(), queue.end()};
    }
    PostRecorder posts;
};

TEST(SceneTags, IdsAndFlagsFromTags) {
    // The last three digits of a tag are the scene id, 1000 stands for keeping the scene and 2000
    // for clean-up. So 3011 is scene 11 with both flags, 2006 is scene 6 with clean-up, and 1999
    // is id 999 with keep, not a value just below 2000.
    struct Case {
        int tag, id;
        bool cleanup, save;
    } cases[] = {{3011, 11, true, true}, {2006, 6, true, false}, {1001, 1, false, true},
                 {11, 11, false, false}, {2000, 0, true, false}, {1999, 999, false, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(HVRSceneController::getSceneIdByTag(c.tag), c.id) << c.tag;
        EXPECT_EQ(HVRSceneController::shouldCleanUpSceneByTag(c.tag), c.cleanup) << c.tag;
        EXPECT_EQ(HVRSceneController::shouldSaveSceneByTag(c.tag), c.save) << c.tag;
    }
}

TEST_F(SceneControllerTest, AnEmptyLevelGetsOneLayer) {
    // Asking for the layer of an empty level creates it, and asking again returns the same one. A
    // level that does not exist gives null.
    Layer* first = scenes()->getCurrentLayerByLevel(4);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(scenes()->getCurrentLayerByLevel(4), first);
    EXPECT_EQ(scenes()->getLevelNode(4)->getChildrenCount(), 1u);
    EXPECT_EQ(scenes()->getCurrentLayerByLevel(42), nullptr);
}

TEST_F(SceneControllerTest, GotoLoadingBuildsTheLoadingSceneOnce) {
    size_t launches = HVRGATrackingController::sentEvents().size();
    scenes()->gotoLoading(false);
    EXPECT_EQ(scenes()->getCurrentSceneId(), 0);
    scenes()->gotoLoading(false);
    EXPECT_EQ(scenes()->getLevelNode(0)->getChildrenCount(), 1u);
    // Both calls send an event, even though the second one builds nothing.
    EXPECT_EQ(HVRGATrackingController::sentEvents().size(), launches + 2);

    // Forced, the loading scene is built anew.
    Node* before = scenes()->getLevelNode(0)->getChildren().front();
    // Keeps the old scene's memory in use, so the new scene cannot get the same address and make
    // the comparison below meaningless.
    before->retain();
    scenes()->gotoLoading(true);
    ASSERT_EQ(scenes()->getLevelNode(0)->getChildrenCount(), 1u);
    EXPECT_NE(scenes()->getLevelNode(0)->getChildren().front(), before);
    before->release();
}

TEST_F(SceneControllerTest, FromLoadingToTheCitySwitchesAtOnce) {
    scenes()->gotoLoading(false);
    scenes()->gotoScene(1, false, true, -1);
    EXPECT_EQ(scenes()->getCurrentSceneId(), 1);
    ASSERT_EQ(scenes()->getLevelNode(0)->getChildrenCount(), 1u);
    // 2000 for clean-up plus the city's id 1.
    EXPECT_EQ(scenes()->getLevelNode(0)->getChildren().front()->getTag(), 2001);
    // City to world goes through the clouds.
    scenes()->gotoScene(11, false, true, -1);
    EXPECT_NE(cloud(), nullptr);
    // The city stays current until the clouds cover the screen; asking for a scene does not change
    // the id by itself.
    EXPECT_EQ(scenes()->getCurrentSceneId(), 1);
    finishTransition();
    EXPECT_EQ(scenes()->getCurrentSceneId(), 11);
    EXPECT_EQ(scenes()->getLevelNode(0)->getChildrenCount(), 1u);
}

TEST_F(SceneControllerTest, ADisplacedContainerIsOnlyMovedBack) {
    scenes()->gotoLoading(false);
    scene()->setPositionY(120);
    // The request is used up by moving the container back to 0. The loading scene stays current,
    // so a caller has to ask again for the switch.
    scenes()->gotoScene(1, false, true, -1);
    EXPECT_EQ(scene()->getPositionY(), 0);
    EXPECT_EQ(scenes()->getCurrentSceneId(), 0);
}

TEST_F(SceneControllerTest, TheCloudsCoverTheScreenBeforeTheSwitchAndOpenAfterIt) {
    enterCity();
    scenes()->gotoScene(11, false, true, -1);
    HVRCloudView* clouds = cloud();
    ASSERT_NE(clouds, nullptr);
    EXPECT_EQ(clouds->getParent(), scene());
    EXPECT_EQ(clouds->getLocalZOrder(), 10000);
    EXPECT_TRUE(clouds->getPlayEnd());
    // A second transition is refused while this one runs.
    EXPECT_EQ(HVRCloudView::createTransition(1, false, true, true, -1), nullptr);

    // Closing takes more than a quarter of a second and at most half. The switch comes in the step
    // in which the screen is covered, so the old scene is never seen to vanish.
    step(0.25f);
    EXPECT_EQ(scenes()->getCurrentSceneId(), 1);
    EXPECT_FALSE(clouds->isCovering());
    step(0.25f);
    EXPECT_EQ(scenes()->getCurrentSceneId(), 11);
    EXPECT_EQ(sceneLayer()->getTag(), 2011);
    // The same cloud view closes and opens, so it is still the running transition after the switch
    // and goes away only once it is open.
    EXPECT_EQ(cloud(), clouds);  // opening again
    step(0.1f, 5);
    EXPECT_EQ(cloud(), nullptr);

    // From the loading scene there are no clouds: the switch comes at once and the view goes with it.
    scenes()->gotoLoading(false);
    scenes()->gotoScene(11, false, true, 5);
    EXPECT_EQ(scenes()->getCurrentSceneId(), 11);
    EXPECT_EQ(cloud(), nullptr);
}

TEST_F(SceneControllerTest, TheCurrentSceneIsNotBuiltAgainExceptTheBattle) {
    enterCity();
    scenes()->gotoScene(11, false, true, -1);
    finishTransition();
    Node* world = sceneLayer();
    // Counted before the second request, to show that asking for the current scene posts nothing
    // new besides building nothing.
    size_t changes = count(notice::kSceneChanged);
    scenes()->gotoScene(11, false, true, -1);
    EXPECT_EQ(cloud(), nullptr);
    finishTransition();
    EXPECT_EQ(sceneLayer(), world);
    EXPECT_EQ(count(notice::kSceneChanged), changes);

    // The battle with index 1 switches at once and tells "scene_changed" once more.
    scenes()->gotoScene(2, false, true, 1);
    EXPECT_EQ(scenes()->getCurrentSceneId(), 2);
    EXPECT_EQ(cloud(), nullptr);
    // Keeps end() - 3 below inside the vector.
    ASSERT_GE(posts.names.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(posts.names.end() - 3, posts.names.end()),
              (std::vector<std::string>{notice::kSceneChangeFinish, notice::kSceneChanged, notice::kSceneChanged}));
    EXPECT_NE(dynamic_cast<BattleScene*>(sceneLayer()), nullptr);

    // The battle asked for again: the main screen goes at once, a new battle comes through the clouds.
    scenes()->addGUI();
    ASSERT_EQ(scenes()->getLevelNode(3)->getChildrenCount(), 1u);
    Node* battle = sceneLayer();
    // Retained for the comparison after the transition: a freed battle's address could be reused
    // by the new one.
    battle->retain();
    scenes()->gotoScene(2, false, true, -1);
    // The main screen leaves level 3 at the request, not at the switch; the old battle is still on
    // level 0 behind the closing clouds.
    EXPECT_EQ(scenes()->getLevelNode(3)->getChildrenCount(), 0u);
    EXPECT_FALSE(HVRGlobalData::shared()->hudCreated);
    EXPECT_NE(cloud(), nullptr);
    finishTransition();
    EXPECT_EQ(scenes()->getCurrentSceneId(), 2);
    EXPECT_NE(sceneLayer(), battle);
    battle->release();
}

TEST_F(SceneControllerTest, AVisitNeedsAUidAndWaitsForTheReplyBehindTheClouds) {
    enterCity();
    // Without a uid the request is dropped altogether: no command is sent and no clouds appear.
    scenes()->gotoScene(10, false, true, -1);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(cloud(), nullptr);

    scenes()->setVisitUuid("u-42");
    scenes()->gotoScene(10, false, true, -1);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0]->getCommand(), "visit.other");
    EXPECT_EQ(sent()[0]->getCheckType(), 0);
    EXPECT_EQ(sent()[0]->getData()->count(), 2u);  // and "cmdBaseTime"
    EXPECT_EQ(sent()[0]->getData()->valueForKey("uuid")->getString(), "u-42");
    // Sending the command uses up the uid, so a later visit needs setVisitUuid() again.
    EXPECT_EQ(scenes()->getVisitUuid(), "");

    // Covered, the clouds wait for the reply.
    step(0.5f, 6);
    ASSERT_NE(cloud(), nullptr);
    EXPECT_TRUE(cloud()->isWaitingForReply());
    EXPECT_EQ(scenes()->getCurrentSceneId(), 1);

    Dictionary* other = Dictionary::create();
    other->setObject(String::create("city.info"), "cmd");
    // A reply for another command is refused and must not set the waiting clouds free.
    EXPECT_FALSE(sent()[0]->handleRecieve(other));
    Dictionary* reply = Dictionary::create();
    reply->setObject(String::create("visit.other"), "cmd");
    EXPECT_TRUE(sent()[0]->handleRecieve(reply));
    // The screen is already covered, so the accepted reply switches the scene itself, without a
    // further step.
    EXPECT_EQ(scenes()->getCurrentSceneId(), 10);
    EXPECT_EQ(sceneLayer()->getTag(), 2010);
    finishTransition();
    EXPECT_EQ(cloud(), nullptr);
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(SceneControllerTest, AReplyBeforeTheCloudsCoverLetsTheVisitGoOnAtOnce) {
    enterCity();
    scenes()->setVisitUuid("u-7");
    scenes()->gotoScene(10, false, true, -1);
    ASSERT_EQ(sent().size(), 1u);
    Dictionary* reply = Dictionary::create();
    reply->setObject(String::create("visit.other"), "cmd");
    // Answered before a single step, so when the clouds cover the screen there is nothing left to
    // wait for and the switch comes in that same step.
    sent()[0]->handleRecieve(reply);
    step(0.5f);
    EXPECT_EQ(scenes()->getCurrentSceneId(), 10);
}

TEST_F(SceneControllerTest, InTheTutorialAVisitSwitchesAtOnceWithoutAUid) {
    enterCity();
    HVRGuideController::getInstance()->setFirstStepPending(true);
    // No uid was set, so it is the pending first step of the guide alone that lets this visit
    // through, with neither command nor clouds.
    scenes()->gotoScene(10, true, false, -1);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(cloud(), nullptr);
    EXPECT_EQ(scenes()->getCurrentSceneId(), 10);
    EXPECT_EQ(sceneLayer()->getTag(), 2010);  // always built without keep, with clean-up

    // Past the first step of the guide the uid is needed again.
    UserDefault::getInstance()->setStringForKey("Guide_Fake", "start_2");
    scenes()->gotoScene(1, false, true, -1);
    finishTransition();
    scenes()->gotoScene(10, false, true, -1);
    EXPECT_EQ(cloud(), nullptr);
    EXPECT_EQ(scenes()->getCurrentSceneId(), 1);
    // The guide controller is shared, so the flag is taken back at the end.
    HVRGuideController::getInstance()->setFirstStepPending(false);
}

TEST_F(SceneControllerTest, LeavingTheBattleAddsTheMainScreenExactlyOnce) {
    // The main screen goes when the battle starts and has to be there once after it. The second
    // case puts it back during the battle, so leaving must find it and not add another.
    struct Case {
        const char* name;
        bool guiAddedDuringBattle;
    } cases[] = {{"main screen gone", false}, {"main screen back already", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enterCity();
        scenes()->addGUI();
        // With index 1 the battle comes without clouds, so level 3 can be checked right after the
        // call.
        scenes()->gotoScene(2, false, true, 1);
        EXPECT_EQ(scenes()->getLevelNode(3)->getChildrenCount(), 0u);
        // Sheets the replay loaded, named by the battle-object manager.
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Battle/Battle_soldier_1.plist");
        // The key is the path of the sheet. Leaving the battle unloads the sheets named here and
        // empties the dictionary.
        HVRBattleObjectManager::shared()->getResourceDict()->setObject(String::create("1"),
                                                                        "Battle/Battle_soldier_1.plist");
        if (c.guiAddedDuringBattle) scenes()->addGUI();

        scenes()->gotoScene(1, false, true, -1);
        finishTransition();
        EXPECT_EQ(scenes()->getCurrentSceneId(), 1);
        Node* level3 = scenes()->getLevelNode(3);
        ASSERT_EQ(level3->getChildrenCount(), 1u);
        EXPECT_EQ(level3->getChildren().front(), HVRGameUI::getInstance());
        EXPECT_EQ(level3->getChildren().front()->getTag(), 2006);
        EXPECT_FALSE(SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("Battle/Battle_soldier_1.plist"));
        EXPECT_EQ(HVRBattleObjectManager::shared()->getResourceDict()->count(), 0u);
        // The common sheets are back.
        EXPECT_TRUE(SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("Common/Common_0.plist"));
        // Both cases run in one test, so the next one has to start with level 3 empty.
        scenes()->removeGUI();
    }
}

TEST_F(SceneControllerTest, SwitchesAskedForDuringATransitionFollowInOrder) {
    enterCity();
    scenes()->gotoScene(11, false, true, -1);
    step(0.2f);
    // Asked for while the clouds close: the city (current now) and then the titan.
    scenes()->gotoScene(1, false, true, -1);
    scenes()->gotoScene(14, false, true, -1);
    // Requests made during a transition wait in a queue. The city is still current at this time,
    // yet its request is kept, because it will matter once the world is shown.
    EXPECT_EQ(scenes()->pendingSwitchCount(), 2u);
    EXPECT_EQ(scenes()->getCurrentSceneId(), 1);

    // Both conditions are needed: one transition may have ended while another switch still waits.
    // The bound of 40 steps, four seconds, ends the loop if the queue never empties.
    for (int i = 0; i < 40 && (cloud() || scenes()->pendingSwitchCount()); ++i) step(0.1f);
    EXPECT_EQ(cloud(), nullptr);
    EXPECT_EQ(scenes()->pendingSwitchCount(), 0u);
    std::vector<int> shown;
    for (size_t i = 0; i < posts.names.size(); ++i)
        if (posts.names[i] == notice::kSceneChangeFinish) shown.push_back(posts.sceneIds[i]);
    // 0 and 1 come from enterCity(), 11 from the transition that was already running, and the last
    // two from the queue in the order of the requests.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 11, 1, 14}));
    EXPECT_EQ(scenes()->getCurrentSceneId(), 14);
}

TEST_F(SceneControllerTest, AWaitingSwitchMeetingADisplacedContainerOnlyMovesItBack) {
    enterCity();
    scenes()->gotoScene(11, false, true, -1);
    // Waits behind the clouds that are on their way to the world.
    scenes()->gotoScene(1, false, true, -1);
    scene()->setPositionY(80);  // a text field's keyboard moved the container
    finishTransition();
    EXPECT_EQ(scenes()->getCurrentSceneId(), 11);
    EXPECT_EQ(scene()->getPositionY(), 0);
    EXPECT_EQ(cloud(), nullptr);
    // The waiting switch to the city is used up by moving the container back, as a direct request
    // would be. It is not tried again, so the world stays current.
    EXPECT_EQ(scenes()->pendingSwitchCount(), 0u);
}

TEST_F(SceneControllerTest, GoingToTheLoadingSceneEndsARunningTransition) {
    enterCity();
    scenes()->gotoScene(11, false, true, -1);
    scenes()->gotoScene(14, false, true, -1);
    step(0.2f);
    scenes()->gotoLoading(false);
    EXPECT_EQ(cloud(), nullptr);
    // Waiting switches are dropped together with the clouds. The time that passes below shows that
    // nothing comes late and replaces the loading scene.
    EXPECT_EQ(scenes()->pendingSwitchCount(), 0u);
    finishTransition();
    EXPECT_EQ(scenes()->getCurrentSceneId(), 0);
    EXPECT_EQ(scenes()->getLevelNode(0)->getChildrenCount(), 1u);
}

TEST_F(SceneControllerTest, HintsAreEmptiedOnlyOnTheWayToTheLoadingScene) {
    enterCity();
    // An extra child on level 5 serves as the hint: it has to survive an ordinary change of scene.
    scenes()->getCurrentLayerByLevel(5)->addChild(Node::create());
    scenes()->gotoScene(11, false, true, -1);
    finishTransition();
    EXPECT_EQ(scenes()->getLevelNode(5)->getChildrenCount(), 1u);
    scenes()->gotoLoading(false);
    EXPECT_EQ(scenes()->getLevelNode(5)->getChildrenCount(), 0u);
}

TEST_F(SceneControllerTest, LeavingTheCityRemovesItsQuestArrow) {
    enterCity();
    auto* city = scenes()->getBuildingScene();
    ASSERT_NE(city, nullptr);
    scenes()->gotoScene(11, false, true, -1);
    // The arrow goes at the request, while the clouds are still closing. The city is still shown
    // then, so its pointer can be used; after the transition it cannot.
    EXPECT_EQ(city->questArrowRemovals(), 1);
    finishTransition();
    EXPECT_EQ(scenes()->getBuildingScene(), nullptr);
}

TEST_F(SceneControllerTest, TheMainScreenIsAddedOnceAndRemovedWithItsSingleton) {
    enterCity();
    // An empty level is only looked at.
    scenes()->clearLayerByLevelAndSceneId(3, 6);
    EXPECT_EQ(scenes()->getLevelNode(3)->getChildrenCount(), 0u);
    scenes()->addGUI();
    // The second call finds the main screen on its level and adds nothing.
    scenes()->addGUI();
    ASSERT_EQ(scenes()->getLevelNode(3)->getChildrenCount(), 1u);
    EXPECT_EQ(scenes()->getLevelNode(3)->getChildByTag(2006), HVRGameUI::getInstance());
    EXPECT_TRUE(HVRGlobalData::shared()->hudCreated);
    // Another scene id on the level is left alone.
    scenes()->clearLayerByLevelAndSceneId(3, 1);
    EXPECT_EQ(scenes()->getLevelNode(3)->getChildrenCount(), 1u);
    scenes()->removeGUI();
    EXPECT_EQ(scenes()->getLevelNode(3)->getChildrenCount(), 0u);
    EXPECT_FALSE(HVRGlobalData::shared()->hudCreated);
}

TEST_F(SceneControllerTest, BuildingAnUnknownSceneChangesNothing) {
    enterCity();
    Node* city = sceneLayer();
    size_t changes = count(notice::kSceneChanged);
    // No scene is built for id 5. Neither the direct call nor the request below may clear the city
    // first and then find nothing to put in its place.
    scenes()->doSceneInit(5, false, true, true, -1);
    scenes()->gotoScene(5, false, true, -1);
    EXPECT_EQ(scenes()->getCurrentSceneId(), 1);
    EXPECT_EQ(sceneLayer(), city);
    EXPECT_EQ(cloud(), nullptr);
    EXPECT_EQ(count(notice::kSceneChanged), changes);
}

TEST_F(SceneControllerTest, ASceneIsAnnouncedAfterItIsShown) {
    scenes()->doSceneInit(14, true, false, true, -1);
    // The finish is posted before the change, and both come when scene 14 is already current, so
    // an observer can look up the new scene in its callback.
    ASSERT_EQ(posts.names, (std::vector<std::string>{notice::kSceneChangeFinish, notice::kSceneChanged}));
    EXPECT_EQ(posts.sceneIds, (std::vector<int>{14, 14}));
    // 1000 for keep plus the id 14; clean-up was not asked for.
    EXPECT_EQ(sceneLayer()->getTag(), 1014);

    // Back from the last dialog: only the titan scene hears of it.
    scenes()->backToSceneView();
    EXPECT_EQ(count(notice::kCheckTitanSceneButtons), 1u);
    scenes()->doLastSceneClear(1);
    scenes()->doSceneInit(1, false, true, true, -1);
    // Compared with the count just before the call, so earlier posts made for the titan scene do
    // not matter.
    size_t told = count(notice::kCheckTitanSceneButtons);
    scenes()->backToSceneView();
    EXPECT_EQ(count(notice::kCheckTitanSceneButtons), told);
}

TEST_F(SceneControllerTest, CityHooksReachTheCityOnlyWhileItIsShown) {
    enterCity();
    HVRBuildingScene* city = scenes()->getBuildingScene();
    scenes()->stopBuildingShadow(412001, nullptr, nullptr);
    scenes()->onFlyOutPut(412001, 350);
    EXPECT_EQ(city->lastShadowStopped(), 412001);
    ASSERT_EQ(city->flyOuts().size(), 1u);
    EXPECT_EQ(city->flyOuts()[0].amount, 350);
    // The caller gave no type, and the city sees -1 for it.
    EXPECT_EQ(city->flyOuts()[0].type, -1);

    // A visited city is a city scene too, but not the player's own.
    scenes()->setVisitUuid("u-1");
    scenes()->gotoScene(10, false, true, -1);
    Dictionary* reply = Dictionary::create();
    reply->setObject(String::create("visit.other"), "cmd");
    // The newest command is the visit just sent. Answering it before the clouds cover lets the
    // transition below run through without waiting.
    sent().back()->handleRecieve(reply);
    finishTransition();
    HVRBuildingScene* visited = scenes()->getBuildingScene();
    ASSERT_NE(visited, nullptr);
    // Scene 10 also answers to getBuildingScene(), so a check for a building scene alone would let
    // the output fly in somebody else's city.
    scenes()->onFlyOutPut(412001, 10);
    EXPECT_TRUE(visited->flyOuts().empty());
}

TEST_F(SceneControllerTest, TheScreenSnapshotIsKeptUntilReleased) {
    RenderTexture* snapshot = RenderTexture::create(640, 852);
    // The later counts are compared with this value and not with a fixed number. No frame is
    // stepped in between, so the changes come from the controller's retain and release.
    unsigned int before = snapshot->getReferenceCount();
    scenes()->setScreenSnapshot(snapshot);
    EXPECT_EQ(scenes()->getScreenSnapshot(), snapshot);
    EXPECT_EQ(snapshot->getReferenceCount(), before + 1);
    scenes()->releaseScreenSnapshot();
    EXPECT_EQ(scenes()->getScreenSnapshot(), nullptr);
    EXPECT_EQ(snapshot->getReferenceCount(), before);
    // Held at the end, it goes with the controller.
    scenes()->setScreenSnapshot(snapshot);
}

}  // namespace
