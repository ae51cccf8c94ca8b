/*
 * Follows the cloud curtain that covers a scene change, from its creation to its removal. A
 * transition goes from "closing" through "switched" and "opening" to "done", with "waiting" in
 * between when a visit still lacks its data. Time, moved on by step(), and posted notices push it
 * forward, and the tests read the phase, the running sequence and the current scene after each
 * push. One transition can run at a time and it leaves the scene when it ends, so tests that read
 * a view afterwards retain it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "scene/world/HVRCloudView.h"
#include "support/EngineTest.h"
#include "support/LocalHour.h"
#include "view/HVRGameUI.h"

using namespace engine;

namespace {

class CloudTransitionTest : public EngineTest {
protected:
    // The shared controllers and the main screen are purged before the new container scene is
    // built, so nothing in it refers to the objects of an earlier test. All tests rely on starting
    // in scene 1.
    void SetUp() override {
        EngineTest::SetUp();
        HVRSceneController::purge();
        HVRGameUI::purgeData();
        HVRGuideController::getInstance()->setFirstStepPending(false);
        Director::getInstance()->replaceScene(HVRSceneContainer::create());
        HVRNetController::purgeShared();
        setLocalTime(12);  // by day unless a case says otherwise
        // The city, reached from the loading scene without clouds.
        scenes()->gotoLoading(false);
        scenes()->gotoScene(1, false, true, -1);
        ASSERT_EQ(scenes()->getCurrentSceneId(), 1);
    }
    void TearDown() override {
        // A transition left running would make the next createTransition() return null, so it is
        // cancelled before the rest is taken down.
        if (HVRCloudView* view = HVRCloudView::getRunningTransition()) view->cancel();
        HVRDialogController::getInstance()->removeAllDialog();
        EngineTest::TearDown();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        // setLocalTime() replaces the clock for the whole process, so the system clock has to be
        // put back for other tests.
        HVRClock::useSystemClock();
    }
    static HVRSceneController* scenes() { return HVRSceneController::getInstance(); }
    static HVRCloudView* cloud() { return HVRCloudView::getRunningTransition(); }
    static Node* sceneLayer() {
        // Null while the level has no layer. The pointer is not retained and goes stale when the
        // scene changes, so it has to be fetched again after a switch.
        Node* level = scenes()->getLevelNode(0);
        return level->getChildrenCount() ? level->getChildren().front() : nullptr;
    }
    static void post(const char* name) { HVRNotificationCenter::sharedNotificationCenter()->postNotification(name); }
    // Steps in 0.05 s frames until the phase changes (at most 2 s); the time it took.
    float untilPhaseChanges(HVRCloudView* view) {
        // Copied, since the view changes its phase during the steps. The view is retained for the
        // loop because reaching "done" removes it from its parent. The result is a multiple of
        // 0.05 s, so it can exceed the real delay by up to one frame.
        const std::string from = view->getPhase();
        float waited = 0;
        view->retain();
        while (view->getPhase() == from && waited < 2) {
            step(0.05f);
            waited += 0.05f;
        }
        view->release();
        return waited;
    }
};

// Looks at the view as created, before start(): it already hangs on the running scene and counts
// as the running transition, which is why the later requests are refused, even one for the same
// scene.
TEST_F(CloudTransitionTest, TheCurtainIsTheLayoutCloudOnTheRunningScene) {
    HVRCloudView* view = HVRCloudView::createTransition(11, true, false, true, 4242);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getParent(), scene());
    EXPECT_EQ(view->getTag(), 3479);
    EXPECT_EQ(view->getLocalZOrder(), 10000);
    EXPECT_EQ(view->getTileIndex(), 4242);
    EXPECT_TRUE(view->getWithClouds());
    EXPECT_FALSE(view->getIsSendedFinishMsg());
    EXPECT_FALSE(view->getIsTransitionMiddleFinished());
    EXPECT_EQ(view->getPhase(), "closing");
    ASSERT_NE(view->getCloudLayout(), nullptr);
    EXPECT_EQ(view->getCloudLayout()->getPosition(), Vec2(320, 526));
    ASSERT_NE(view->getAnimationManager(), nullptr);
    for (const char* sequence : {"FadeIn", "FadeInwuyun", "FadeOut", "FadeOutwuyun"})
        EXPECT_GE(view->getAnimationManager()->getSequenceId(sequence), 0) << sequence;
    EXPECT_TRUE(SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("Common/Common_13.plist"));
    // A second transition while this one runs is refused.
    EXPECT_EQ(HVRCloudView::createTransition(1, false, true, true, -1), nullptr);
    EXPECT_EQ(HVRCloudView::createTransition(11, false, true, false, -1), nullptr);
}

TEST_F(CloudTransitionTest, TheCloudsCloseSwitchWaitForTheNewSceneAndOpen) {
    scenes()->addGUI();
    HVRGameUI* gui = HVRGameUI::getInstance();
    ASSERT_TRUE(gui->barsShown());
    // Kept only to compare addresses: the same layer halfway through shows that the old scene
    // stays until the clouds are closed.
    Node* city = sceneLayer();
    scenes()->gotoScene(11, false, true, -1);
    HVRCloudView* view = cloud();
    ASSERT_NE(view, nullptr);
    view->retain();
    EXPECT_FALSE(gui->barsShown());  // the main screen slides out under the clouds
    EXPECT_EQ(view->getAnimationManager()->getRunningSequenceName(), "FadeIn");

    // The city zooms out a little while the clouds close.
    step(0.25f);
    EXPECT_EQ(view->getPhase(), "closing");
    EXPECT_EQ(sceneLayer(), city);
    // The second quarter of a second completes the 0.5 s of closing, and the switch happens within
    // this step.
    step(0.25f);
    // Closed: the world is built, tells it is ready, and after 0.1 s the clouds open.
    EXPECT_EQ(scenes()->getCurrentSceneId(), 11);
    EXPECT_EQ(view->getPhase(), "switched");
    EXPECT_TRUE(view->isCovering());
    EXPECT_TRUE(gui->barsShown());
    const float toOpening = untilPhaseChanges(view);
    // The delay is measured in 0.05 s frames, so one frame either way is allowed, plus a little
    // for rounding.
    EXPECT_NEAR(toOpening, 0.1f, 0.051f);
    EXPECT_EQ(view->getPhase(), "opening");
    EXPECT_EQ(view->getAnimationManager()->getRunningSequenceName(), "FadeOut");
    Node* world = sceneLayer();
    // The new scene zooms back from 0.7 as the clouds open.
    EXPECT_GE(world->getScale(), 0.7f);
    // Only part of a frame or so has passed since the opening began, so the scale is still near
    // 0.7. An upper bound is used as the exact value depends on that step.
    EXPECT_LT(world->getScale(), 0.9f);
    untilPhaseChanges(view);
    EXPECT_EQ(view->getPhase(), "done");
    EXPECT_EQ(cloud(), nullptr);
    EXPECT_EQ(view->getParent(), nullptr);
    step(0.05f);
    EXPECT_FLOAT_EQ(world->getScale(), 1.0f);
    view->release();
}

// To the world and back: the world's sheets go with it, the holds of others stay, and the clouds
// read their sheet without holding it.
TEST_F(CloudTransitionTest, TheWorldsSheetsGoWithItAndLeaveTheHoldsOfOthers) {
    HVRLoadSprite::loadGuideResource();                // battle soldiers 1 and 3, as the tutorial holds them
    HVRLoadSprite::doResourceByCommonIndex(208, true);  // another screen's flags
    auto holders = HVRLoadSprite::sheetHolders;
    // The counts are taken as they are found, not as fixed numbers, and must be the same after the
    // round trip. The check that at least one holder exists keeps the later comparison from being
    // zero against zero.
    const int soldiers1 = holders(HVRLoadSprite::kBattleFormat, 1), soldiers3 = holders(HVRLoadSprite::kBattleFormat, 3);
    const int flags = holders(HVRLoadSprite::kCommonFormat, 208);
    ASSERT_GE(soldiers1, 1);
    for (int scene : {11, 1}) {
        SCOPED_TRACE(scene);
        scenes()->gotoScene(scene, false, true, -1);
        HVRCloudView* view = cloud();
        ASSERT_NE(view, nullptr);
        view->retain();
        while (view->getPhase() != "done") untilPhaseChanges(view);
        view->release();
        ASSERT_EQ(scenes()->getCurrentSceneId(), scene);
        step(0.05f);
    }
    // Back in the city, no holder may be left on the world's sheets; one remaining hold would keep
    // the textures loaded for good.
    for (int sheet = 1; sheet <= 5; ++sheet) EXPECT_EQ(holders(HVRLoadSprite::kWorldFormat, sheet), 0) << sheet;
    EXPECT_EQ(holders("Images/World_%d.plist", 6), 0);
    EXPECT_EQ(holders(HVRLoadSprite::kBattleFormat, 1), soldiers1);
    EXPECT_EQ(holders(HVRLoadSprite::kBattleFormat, 3), soldiers3);
    EXPECT_EQ(holders(HVRLoadSprite::kCommonFormat, 208), flags);
    EXPECT_TRUE(SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("Common/Common_13.plist"));
    // The sheet is in the frame cache but has no holder, so the clouds must not count on it being
    // kept by them.
    EXPECT_EQ(holders(HVRLoadSprite::kCommonFormat, 13), 0);
}

// The clouds' day check answers day at every hour: the night sequences are never chosen.
TEST_F(CloudTransitionTest, TheDaySequencesRunAtEveryHour) {
    // 5:59 and 0:00 lie outside daytime by the clock and still expect the day pair, so a change to
    // checkDayTime() shows up in these rows.
    const struct {
        int hour, minute;
        const char* closing;
        const char* opening;
    } cases[] = {{5, 59, "FadeIn", "FadeOut"},
                 {12, 0, "FadeIn", "FadeOut"},
                 {18, 0, "FadeIn", "FadeOut"},
                 {0, 0, "FadeIn", "FadeOut"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        setLocalTime(c.hour, c.minute);
        EXPECT_TRUE(HVRCommonUtils::checkDayTime());
        // Goes back and forth between city and world (11, 1, 11, 1), because each row needs a real
        // change of scene to get clouds.
        scenes()->gotoScene(scenes()->getCurrentSceneId() == 1 ? 11 : 1, false, true, -1);
        HVRCloudView* view = cloud();
        ASSERT_NE(view, nullptr);
        view->retain();
        EXPECT_EQ(view->getAnimationManager()->getRunningSequenceName(), c.closing);
        while (view->getPhase() != "opening" && view->getPhase() != "done") untilPhaseChanges(view);
        EXPECT_EQ(view->getAnimationManager()->getRunningSequenceName(), c.opening);
        untilPhaseChanges(view);
        EXPECT_EQ(view->getPhase(), "done");
        view->release();
    }
}

// The switch needs two events, the closed clouds and the visit data, and whichever comes second
// triggers it. Each order gets a pass of its own.
TEST_F(CloudTransitionTest, AVisitSwitchesOnlyAfterTheMiddleAndItsDataInEitherOrder) {
    for (bool dataFirst : {false, true}) {
        SCOPED_TRACE(dataFirst ? "data first" : "middle first");
        HVRCloudView* view = HVRCloudView::createTransition(10, false, true, true, -1);
        ASSERT_NE(view, nullptr);
        view->retain();
        view->start();
        if (dataFirst) {
            post(notice::kVisitRequestBack);
            EXPECT_TRUE(view->isRequestBack());
            EXPECT_EQ(scenes()->getCurrentSceneId(), 1);  // not before the middle
            // Two steps of 0.25 s reach the middle; the data is already there, so the switch
            // follows without a "waiting" phase.
            step(0.25f, 2);
            EXPECT_EQ(scenes()->getCurrentSceneId(), 10);
        } else {
            step(0.25f, 2);
            EXPECT_TRUE(view->isMiddleReached());
            EXPECT_EQ(view->getPhase(), "waiting");
            step(0.5f, 2);
            EXPECT_EQ(scenes()->getCurrentSceneId(), 1);  // still waiting for the data
            post(notice::kVisitRequestBack);
            // No step in between: the notice itself makes the switch, within the call that posts
            // it.
            EXPECT_EQ(scenes()->getCurrentSceneId(), 10);
        }
        EXPECT_EQ(sceneLayer()->getTag(), 2010);
        step(0.1f, 10);
        EXPECT_EQ(view->getPhase(), "done");
        view->release();
        // Back to the city without clouds for the next case.
        scenes()->doLastSceneClear(1);
        // The second pass checks for scene 1 before its middle, so the city has to be back by
        // then. The visited scene is cleared before the city is built.
        scenes()->doSceneInit(1, false, true, true, -1);
    }
}

TEST_F(CloudTransitionTest, WithoutCloudsTheSceneSwitchesAtOnceAndTheViewGoesWithTheFinish) {
    // A scene that builds nothing tells nothing: the view waits for the finish.
    HVRCloudView* view = HVRCloudView::createTransition(5, false, true, false, -1);
    ASSERT_NE(view, nullptr);
    view->retain();
    view->start();
    EXPECT_EQ(view->getPhase(), "switched");
    step(0.5f, 4);
    // Two seconds without a change: no timer ends the view, only the finish notice does.
    EXPECT_EQ(cloud(), view);
    post(notice::kSceneChangeFinish);
    EXPECT_EQ(cloud(), nullptr);
    EXPECT_EQ(view->getPhase(), "done");
    view->release();

    // A scene that is built tells its finish as it is built: the view is gone at once.
    view = HVRCloudView::createTransition(11, false, true, false, 77);
    view->start();
    // The view was not retained this time and may be gone after start(), so the checks ask the
    // controller and the running transition instead of the pointer.
    EXPECT_EQ(scenes()->getCurrentSceneId(), 11);
    EXPECT_EQ(cloud(), nullptr);
}

TEST_F(CloudTransitionTest, ACancelledTransitionSwitchesNothing) {
    HVRCloudView* view = HVRCloudView::createTransition(11, false, true, true, -1);
    view->retain();
    view->start();
    // 0.2 s is short of the 0.5 s that the closing takes, so the cancel comes before the switch.
    step(0.2f);
    view->cancel();
    EXPECT_EQ(cloud(), nullptr);
    step(0.25f, 4);
    // Both notices that drive a running transition are posted after more than enough time has
    // passed; a cancelled view must react to none of them and leave the city in place.
    post(notice::kSceneChangeFinish);
    post(notice::kVisitRequestBack);
    EXPECT_EQ(scenes()->getCurrentSceneId(), 1);
    EXPECT_EQ(view->getPhase(), "done");
    view->release();
}

}  // namespace
