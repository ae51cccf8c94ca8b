/*
 * Drives the loading scene through whole frames with real singletons, local text and tip tables,
 * and checks what the player would see and which commands wait for the server. A test enters scene
 * 0, sets flags on the shared game data, posts a notification and steps time. It then reads the
 * progress counter, the current dialog, the scene id or the queued commands. Because this state
 * lives in shared controllers, the fixture purges or resets it around each test. Flags such as
 * initFinished and updateType are set before kInitFinish is posted where the scene must find them
 * at that moment.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Ext/HVRConnectionNotifications.h"
#include "Ext/HVRGATrackingController.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRHostNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRScreenNotifications.h"
#include "command/CommandBase.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRLoadingScene.h"
#include "scene/HVRSceneContainer.h"
#include "support/EngineTest.h"
#include "support/LocalTables.h"
#include "view/HVRGameUI.h"
#include "view/dialog/HVRLoginDlg.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;

namespace {

// One key=value pair per line. The tests compare dialogs with the values, so a changed text must
// be changed in the expectations too. The {0} is a placeholder: the update dialog is expected to
// read "A new version is on GOOGLE".
const char* const kTexts =
    "114141=The login data could not be loaded\n"
    "77779900=A new version is on {0}\n"
    "confirm=OK\n"
    "E100075=Support\n"
    "E100085=Connection trouble\n"
    "tip_low=Low tip\n"
    "tip_mid=Mid tip\n"
    "tip_high=High tip\n"
    "tip_zero=Zero tip\n";

// Level 1 to 3 shows the low tip (also the tip of 1 to 2 for levels 1 and 2), 4 to 30 the high
// one; "0;0" would only match a level that was not raised to 1.
const char* const kDatabase =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<tables>\n"
    "  <Group id=\"loadingTips\">\n"
    "    <ItemSpec id=\"1\" level_range=\"1;3\" description=\"tip_low\"/>\n"
    "    <ItemSpec id=\"2\" level_range=\"4;30\" description=\"tip_high\"/>\n"
    "    <ItemSpec id=\"3\" level_range=\"0;0\" description=\"tip_zero\"/>\n"
    "    <ItemSpec id=\"4\" level_range=\"1;2\" description=\"tip_mid;\"/>\n"
    "    <ItemSpec id=\"5\" level_range=\"7\" description=\"tip_zero\"/>\n"
    "  </Group>\n"
    "</tables>\n";

constexpr float kFrame = 1.0f / 48;

// Fixture that gives each test fresh shared controllers and an empty scene container, plus helpers
// that look up the scene, the dialog and the commands.
class LoadingSceneTest : public EngineTest {
protected:
    // The tables are written and the search paths set before any scene is built, since a scene
    // reads its texts and tips from them. The region is assigned after purgeData so that it lands
    // on the data object the test will use, and the container comes last, when everything it may
    // consult is ready.
    void SetUp() override {
        EngineTest::SetUp();
        writeLocalTables(writableDir, kTexts, kDatabase);
        FileUtils::getInstance()->setSearchPaths({writableDir, HVR_RESOURCES_DIR});
        HVRDialogController::purge();
        HVRLocalController::purge();
        HVRGlobalData::purgeData();
        HVRGlobalData::shared()->publishRegion = "market_global";
        HVRSceneController::purge();
        HVRGameUI::purgeData();
        HVRNetController::purgeShared();
        HVRGuideController::getInstance()->setFirstStepPending(false);
        Director::getInstance()->replaceScene(HVRSceneContainer::create());
    }
    // Dialogs and the guide flag belong to singletons that outlive a test, so they are cleared
    // here. Otherwise a leftover dialog would be the current one in the next test.
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        HVRGuideController::getInstance()->setFirstStepPending(false);
        EngineTest::TearDown();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
    }

    HVRSceneController* scenes() { return HVRSceneController::getInstance(); }
    // Builds scene 0 in the container as the game does.
    HVRLoadingScene* enterLoading() {
        scenes()->gotoLoading(false);
        Node* level = scenes()->getLevelNode(0);
        // A null result means that the level is missing, holds no child or more than one, or holds
        // something other than a loading scene. Tests that go on to use the pointer assert it
        // first.
        if (!level || level->getChildrenCount() != 1) return nullptr;
        return dynamic_cast<HVRLoadingScene*>(level->getChildren().front());
    }
    // Observers react during the call, which is why the tests can look for a dialog or a changed
    // flag right after it without stepping a frame.
    static void post(const std::string& name) { HVRNotificationCenter::sharedNotificationCenter()->postNotification(name); }
    // The commands of that name sent so far: without a Java client they wait in the queue.
    static std::vector<CommandBase*> sent(const std::string& name) {
        // The returned pointers are borrowed from the queues and must not be used after a queue is
        // cleared. Waiting commands are listed before those already sent, and inside each queue
        // the order is kept, so an index into the result follows the order of sending while all of
        // them sit in the same queue.
        std::vector<CommandBase*> found;
        HVRNetController* net = HVRNetController::shared();
        for (const auto* queue : {&net->getRequestQueue(), &net->getSentQueue()})
            for (const auto& command : *queue)
                if (command->getCommand() == name) found.push_back(command.get());
        return found;
    }
    static std::string idOf(CommandBase* command) { return command->getData()->valueForKey("id")->getString(); }
    // Gives null both when no dialog is open and when the open one is of another type.
    static HVRYesNoDlg* currentDialog() {
        return dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    }
    // A missing dialog or label gives an empty text, so a comparison fails with a message instead
    // of crashing.
    static std::string messageOf(HVRYesNoDlg* dialog) {
        return dialog && dialog->getMessageLabel() ? dialog->getMessageLabel()->getString() : std::string();
    }
    // The full bar is 494 wide and grows as the counter falls. Counter 60 gives 1/60 of it, about
    // 8.2, counter 51 gives 10/60, about 82.3, and counter 1 would give all 494.
    static float expectedWidth(int counter) { return (61 - counter) / 60.0f * 494; }
    // Runs frames until the scene id changes or the limit is reached.
    void runUntilSceneChanges(int frames = 200) {
        // The default limit of 200 frames is a little over four seconds. Reaching it is not
        // reported here, so callers check the scene id afterwards.
        const int before = scenes()->getCurrentSceneId();
        for (int i = 0; i < frames && scenes()->getCurrentSceneId() == before; ++i) step(kFrame);
    }
};

TEST_F(LoadingSceneTest, TheBarDrawsTheCounterBeforeEachStepAndSlowsDownAtThirty) {
    HVRLoadingScene* loading = enterLoading();
    ASSERT_NE(loading, nullptr);
    Node* clip = loading->getProgressClip();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(loading->getProgressCounter(), 60);
    EXPECT_FLOAT_EQ(clip->getContentSize().width, expectedWidth(60));
    EXPECT_EQ(clip->getContentSize().height, 16);

    step(kFrame, 10);
    EXPECT_EQ(loading->getProgressCounter(), 50);
    EXPECT_FLOAT_EQ(clip->getContentSize().width, expectedWidth(51));  // drawn, then counted down

    // Every frame down to 30; the frame that finds 30 takes the first per-second step at once.
    step(kFrame, 21);
    EXPECT_EQ(loading->getProgressCounter(), 29);
    step(kFrame, 20);
    EXPECT_EQ(loading->getProgressCounter(), 29);
    step(1.0f, 1);
    EXPECT_EQ(loading->getProgressCounter(), 28);
    // Only 23 of these 40 seconds count down, from 28 to 5, where the counter stays. The width
    // still belongs to 6 because the bar is drawn before the counter is lowered.
    step(1.0f, 40);
    EXPECT_EQ(loading->getProgressCounter(), 5);
    EXPECT_FLOAT_EQ(clip->getContentSize().width, expectedWidth(6));
}

TEST_F(LoadingSceneTest, EnteringObservesEveryNameAndCountsTheLoad) {
    // A stored value other than zero shows that entering adds one to the count instead of setting
    // it to 1.
    UserDefault::getInstance()->setIntegerForKey("day_load_count", 4);
    // Holds the scene beyond its removal below, so that its observers and counter can still be
    // read when its parent has let go of it.
    HVRSafeObject<HVRLoadingScene> loading(enterLoading());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("day_load_count"), 5);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    const char* names[] = {notice::kLoginInitError, notice::kLoginSucess, notice::kInitFinish, notice::kOnRelogin, notice::kShowLoadingsFaq,
                           notice::kNetworkAvailable, notice::kUpdateShili, notice::kManhuaEnd, notice::kTempView};
    for (const char* name : names) EXPECT_TRUE(centre->observerExisted(loading.get(), name)) << name;
    EXPECT_EQ(HVRGlobalData::shared()->clientVersion, "1.0.0");

    loading->removeFromParentAndCleanup(true);
    for (const char* name : names) EXPECT_FALSE(centre->observerExisted(loading.get(), name)) << name;
    // No timer of the scene runs any more.
    const int counter = loading->getProgressCounter();
    // Five frames would lower a running counter by five, so an unchanged value shows that the
    // cleanup stopped the start animation.
    step(kFrame, 5);
    EXPECT_EQ(loading->getProgressCounter(), counter);
}

// Covers both flags that end the polling: initFinished for data already applied and initPending
// for data still being applied. Each case goes through the whole life of the timer, from the first
// request to the final stop.
TEST_F(LoadingSceneTest, LoginInitIsAskedEveryTenSecondsUntilTheDataSetIsAppliedOneAtATime) {
    struct Case {
        const char* name;
        bool done, pending;
    } cases[] = {{"applied", true, false}, {"being applied", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Commands and flags from the previous case would falsify the counts, so both are purged.
        // The region has to be set again because purging the data drops it.
        HVRNetController::purgeShared();
        HVRGlobalData::purgeData();
        HVRGlobalData::shared()->publishRegion = "market_global";
        scenes()->gotoLoading(true);
        post(notice::kLoginSucess);
        // Ten steps of 0.99 s stop at 9.9 s, just short of the first tick. The 0.2 s after them
        // cross the ten second mark and produce exactly one request.
        step(9.9f / 10, 10);
        EXPECT_EQ(sent("login.init").size(), 0u);
        step(0.2f, 1);
        EXPECT_EQ(sent("login.init").size(), 1u);
        // While one waits or is in flight, the next ticks add none.
        step(10.0f, 2);
        EXPECT_EQ(sent("login.init").size(), 1u);
        // Once it is gone the next tick asks again.
        HVRNetController::shared()->clearRequestQueue();
        // Two frames are only about 0.04 s, so an emptied queue does not cause a request by
        // itself. The next one has to wait for the timer.
        step(kFrame, 2);
        EXPECT_EQ(sent("login.init").size(), 0u);
        step(10.0f, 1);
        EXPECT_EQ(sent("login.init").size(), 1u);

        HVRGlobalData::shared()->initFinished = c.done;
        HVRGlobalData::shared()->initPending = c.pending;
        // The queue is emptied after the flag is set. A waiting request would hold back new ones
        // anyway, so only with an empty queue do three silent ticks show that the flag ended the
        // polling.
        HVRNetController::shared()->clearRequestQueue();
        step(10.0f, 3);
        EXPECT_EQ(sent("login.init").size(), 0u);
        // Stopped for good: clearing the flags again sends nothing more.
        HVRGlobalData::shared()->initFinished = false;
        HVRGlobalData::shared()->initPending = false;
        step(10.0f, 2);
        EXPECT_EQ(sent("login.init").size(), 0u);
    }
}

TEST_F(LoadingSceneTest, LoginInitErrorShowsTheTextAndStopsTheRequests) {
    ASSERT_NE(enterLoading(), nullptr);
    post(notice::kLoginSucess);
    step(10.0f, 1);
    ASSERT_EQ(sent("login.init").size(), 1u);
    post(notice::kLoginInitError);
    HVRYesNoDlg* dialog = currentDialog();
    ASSERT_NE(dialog, nullptr);
    // This is the entry 114141 of kTexts.
    EXPECT_EQ(messageOf(dialog), "The login data could not be loaded");
    step(10.0f, 3);
    EXPECT_EQ(sent("login.init").size(), 1u);
    // The notice has no callback: OK only closes it.
    dialog->keyPressedBtnOk();
    EXPECT_EQ(scenes()->getCurrentSceneId(), 0);
}

TEST_F(LoadingSceneTest, InitFinishWaitsForTheDataThenRunsTheBarOutAndOpensTheCity) {
    HVRLoadingScene* loading = enterLoading();
    ASSERT_NE(loading, nullptr);
    // Four frames bring the counter from 60 to 56, so the later checks compare with a bar that has
    // already moved.
    step(kFrame, 4);
    HVRGlobalData::shared()->initFinished = false;
    post(notice::kInitFinish);
    EXPECT_EQ(HVRGlobalData::shared()->platformName, "android");
    EXPECT_FALSE(HVRGlobalData::shared()->deviceLanguage.empty());
    // Without the data the bar stands still: the start animation has been stopped.
    const int counter = loading->getProgressCounter();
    step(kFrame, 30);
    EXPECT_EQ(loading->getProgressCounter(), counter);
    EXPECT_EQ(scenes()->getCurrentSceneId(), 0);

    HVRGlobalData::shared()->initFinished = true;
    step(kFrame, 1);
    // Once the data is there, the bar takes six steps in a frame, here from 56 to 50. The width
    // already matches the lowered counter, unlike in the start animation, which draws the value
    // from before the step.
    EXPECT_EQ(loading->getProgressCounter(), counter - 6);
    EXPECT_FLOAT_EQ(loading->getProgressClip()->getContentSize().width, expectedWidth(counter - 6));
    // Ended timings are collected outside the scene and may hold earlier entries, so the test
    // compares with the count from before the switch instead of with a fixed number.
    const size_t timings = HVRGATrackingController::endedTimings().size();
    runUntilSceneChanges();
    EXPECT_EQ(scenes()->getCurrentSceneId(), 1);
    EXPECT_EQ(scenes()->getLevelNode(0)->getChildren().front()->getTag(), 2001);
    EXPECT_NE(scenes()->getLevelNode(3)->getChildByTag(HVRSceneController::kGameUITag), nullptr);
    ASSERT_EQ(HVRGATrackingController::endedTimings().size(), timings + 1);
    EXPECT_EQ(HVRGATrackingController::endedTimings().back(), "System/Loading/LoadingTime");
    EXPECT_TRUE(sent("stat.tt").empty());  // no tutorial step without the guide
}

TEST_F(LoadingSceneTest, ASecondInitFinishOnlyReschedulesTheSwitch) {
    HVRLoadingScene* loading = enterLoading();
    ASSERT_NE(loading, nullptr);
    HVRGlobalData::shared()->initFinished = true;
    post(notice::kInitFinish);
    step(kFrame, 2);
    const int counter = loading->getProgressCounter();
    // More than 12 must be left so that a drop of six can be told from a drop of twelve, without
    // the end of the bar cutting either short.
    ASSERT_GT(counter, 12);
    post(notice::kInitFinish);
    // One timer: six steps per frame, not twelve, and the counter is not set back.
    step(kFrame, 1);
    EXPECT_EQ(loading->getProgressCounter(), counter - 6);
    runUntilSceneChanges();
    EXPECT_EQ(scenes()->getCurrentSceneId(), 1);
}

TEST_F(LoadingSceneTest, AnOptionalUpdateDeclinedGoesOnToTheCity) {
    ASSERT_NE(enterLoading(), nullptr);
    HVRGlobalData::shared()->initFinished = true;
    HVRGlobalData::shared()->updateType = 1;
    // updateType has to be set before this post, because handling the notification is what opens
    // the update dialog.
    post(notice::kInitFinish);
    HVRYesNoDlg* dialog = currentDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(messageOf(dialog), "A new version is on GOOGLE");
    ASSERT_NE(dialog->getBtnCancel(), nullptr);
    EXPECT_TRUE(dialog->getBtnCancel()->isVisible());
    // At six steps per frame a bar goes from 60 to 0 in ten frames, so 60 frames leave ample room
    // for a switch that does not wait.
    step(kFrame, 60);
    EXPECT_EQ(scenes()->getCurrentSceneId(), 0);  // waits for the answer

    const int quits = HVRGameController::getInstance()->quitRequests();
    // Declining resets updateType to 0 and lets the switch go ahead. The count of quit requests
    // taken before it shows that cancel is not treated as leaving the game.
    dialog->keypressedBtnCancel();
    EXPECT_EQ(HVRGlobalData::shared()->updateType, 0);
    runUntilSceneChanges();
    EXPECT_EQ(scenes()->getCurrentSceneId(), 1);
    EXPECT_EQ(HVRGameController::getInstance()->quitRequests(), quits);
}

// With updateType 2 the player cannot pass: OK either leads to the download or requests a quit,
// and the scene id stays 0 in both cases. The literal text "null" counts as no usable address, so
// that case must quit.
TEST_F(LoadingSceneTest, AForcedUpdateOffersOnlyTheUpdateOrQuitting) {
    struct Case {
        const char* url;
        bool quits;
    } cases[] = {{"", true}, {"null", true}, {"https://store.example/app", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // A dialog left by the previous case could otherwise be taken for the one this case opens.
        HVRDialogController::getInstance()->removeAllDialog();
        scenes()->gotoLoading(true);
        HVRGlobalData* data = HVRGlobalData::shared();
        data->initFinished = true;
        data->updateType = 2;
        data->downloadUrl = c.url;
        post(notice::kInitFinish);
        HVRYesNoDlg* dialog = currentDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(messageOf(dialog), "A new version is on GOOGLE");
        // Accepts a dialog without a cancel button as well as one that hides it. Either way the
        // player has no means to decline.
        EXPECT_FALSE(dialog->getBtnCancel() && dialog->getBtnCancel()->isVisible());

        const int quits = HVRGameController::getInstance()->quitRequests();
        dialog->keyPressedBtnOk();
        EXPECT_EQ(HVRGameController::getInstance()->quitRequests(), quits + (c.quits ? 1 : 0));
        step(kFrame, 60);
        EXPECT_EQ(scenes()->getCurrentSceneId(), 0);
        // The type stays 2 after OK, whereas declining an optional update sets it to 0.
        EXPECT_EQ(data->updateType, 2);
    }
}

// Both ends of a range belong to it: 3 still matches "1;3", 4 and 30 match "4;30", and 31 matches
// no row and keeps the default text. Level 0 is looked up as 1, so the "0;0" row does not apply.
TEST_F(LoadingSceneTest, TipsFollowTheStoredMainBuildingLevel) {
    struct Case {
        int level;
        // A set, because levels 0 and 1 match two rows and either tip may be picked. The
        // description "tip_mid;" still has to give "Mid tip" despite its trailing semicolon.
        std::set<std::string> allowed;
    } cases[] = {{0, {"Low tip", "Mid tip"}}, {1, {"Low tip", "Mid tip"}}, {3, {"Low tip"}},
                 {4, {"High tip"}},           {30, {"High tip"}},         {31, {"loading..."}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        UserDefault::getInstance()->setIntegerForKey("fun_build_main_level", c.level);
        HVRLoadingScene* loading = HVRLoadingScene::create();
        ASSERT_NE(loading, nullptr);
        ASSERT_NE(loading->getTipsLabel(), nullptr);
        // Creating the scene leaves the default text in place. The tip is chosen only by
        // setLoadingTips, which reads the level stored above.
        EXPECT_EQ(loading->getTipsLabel()->getString(), "loading...");
        loading->setLoadingTips();
        EXPECT_EQ(c.allowed.count(loading->getTipsLabel()->getString()), 1u) << loading->getTipsLabel()->getString();
    }
}

TEST_F(LoadingSceneTest, AfterAWorldServerChangeTheSnapshotShowsAndTheWorldReturns) {
    RenderTexture* snapshot = RenderTexture::create(640, 852);
    // The snapshot must be handed over before the scene is entered, because the scene takes it as
    // a child while it is being built.
    scenes()->setScreenSnapshot(snapshot);
    HVRLoadingScene* loading = enterLoading();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(snapshot->getParent(), loading);

    HVRGlobalData::shared()->initFinished = true;
    post(notice::kInitFinish);
    // Allows up to 400 frames, about 8.3 s, twice the usual limit. The switch then leads to scene
    // 11 instead of the city, and the controller no longer holds the snapshot.
    runUntilSceneChanges(400);
    EXPECT_EQ(scenes()->getCurrentSceneId(), 11);
    EXPECT_EQ(scenes()->getScreenSnapshot(), nullptr);
}

TEST_F(LoadingSceneTest, ANewPlayerSeesTheComicFirstAndMeetsATutorialOpponent) {
    // Makes needGuide true, which puts the comic between the finished data and the city. TearDown
    // resets it.
    HVRGuideController::getInstance()->setFirstStepPending(true);
    ASSERT_TRUE(HVRGuideController::getInstance()->needGuide());
    ASSERT_NE(enterLoading(), nullptr);
    HVRGlobalData* data = HVRGlobalData::shared();
    // The opponent must come from another shili than the player: with 1 here, the visited player
    // below has 2.
    data->playerInfo.shili = 1;
    data->initFinished = true;
    post(notice::kInitFinish);
    step(kFrame, 20);
    EXPECT_EQ(scenes()->getCurrentSceneId(), 0);
    Node* comic = scene()->getChildByTag(380);
    ASSERT_NE(comic, nullptr);
    EXPECT_EQ(comic->getLocalZOrder(), 9999);
    // The first tutorial step, with id 1000, is recorded by the time the comic is on screen. Two
    // more follow on the way to the city, so the final total is three.
    ASSERT_EQ(sent("stat.tt").size(), 1u);
    EXPECT_EQ(idOf(sent("stat.tt")[0]), "1000");

    // The comic's end continues to the city.
    comic->removeFromParentAndCleanup(true);
    runUntilSceneChanges();
    EXPECT_EQ(scenes()->getCurrentSceneId(), 1);
    ASSERT_NE(data->visitedPlayer, nullptr);
    EXPECT_EQ(data->visitedPlayer->name, "newtest");
    EXPECT_EQ(data->visitedPlayer->shili, 2);
    // The comic records its step "2" as it leaves.
    ASSERT_EQ(sent("stat.tt").size(), 3u);
    EXPECT_EQ(idOf(sent("stat.tt")[1]), "2");
    EXPECT_EQ(idOf(sent("stat.tt")[2]), "5");
}

TEST_F(LoadingSceneTest, TheSupportLinkAppearsOnAConnectionErrorAndOpensSupport) {
    HVRLoadingScene* loading = enterLoading();
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(loading->getFaqLinkLabel(), nullptr);
    EXPECT_FALSE(loading->getFaqLinkLabel()->isVisible());
    Touch touch;
    // The touch lies on the link's own area, so the first refusal can only come from the link
    // being hidden. The same touch is accepted further down, once the link is visible.
    touch.setTouchInfo(1, loading->getFaqTouchArea()->getPosition(), true);
    EXPECT_FALSE(loading->onTouchBegan(&touch, nullptr));  // hidden link: nothing

    post(notice::kShowLoadingsFaq);
    EXPECT_TRUE(loading->getFaqLinkLabel()->isVisible());
    HVRYesNoDlg* dialog = currentDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(messageOf(dialog), "Connection trouble");
    EXPECT_FALSE(HVRGlobalData::shared()->outsideViewOpen);
    // OK in this dialog opens the support view, as a tap on the link does. The flag is cleared
    // afterwards so that the tap can be observed separately.
    dialog->keyPressedBtnOk();
    EXPECT_TRUE(HVRGlobalData::shared()->outsideViewOpen);

    HVRGlobalData::shared()->outsideViewOpen = false;
    Touch outside;
    outside.setTouchInfo(2, Vec2(1, 1), true);
    EXPECT_FALSE(loading->onTouchBegan(&outside, nullptr));
    EXPECT_FALSE(HVRGlobalData::shared()->outsideViewOpen);
    EXPECT_TRUE(loading->onTouchBegan(&touch, nullptr));
    EXPECT_TRUE(HVRGlobalData::shared()->outsideViewOpen);
}

TEST_F(LoadingSceneTest, TheReviewRegionAsksForATestAccountUnderTheBanner) {
    // Measured while the region is still the one from SetUp and without entering the scene, which
    // gives the position before the banner moves the label up by 80.
    const float tipY = HVRLoadingScene::create()->getTipsLabel()->getPositionY();
    HVRGlobalData::shared()->publishRegion = "common";
    HVRLoadingScene* loading = enterLoading();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getTipsLabel()->getPositionY(), tipY + 80);
    bool dialogShown = false;
    for (Node* child : loading->getChildren()) dialogShown |= dynamic_cast<HVRLoginDlg*>(child) != nullptr;
    EXPECT_TRUE(dialogShown);
    // The bar waits for the test account.
    step(kFrame, 10);
    // With the bar running, these ten frames would have brought the counter to 50.
    EXPECT_EQ(loading->getProgressCounter(), 60);
    // Entering again does not draw the banner twice.
    HVRSafeObject<HVRLoadingScene> keep(loading);
    Node* parent = loading->getParent();
    loading->removeFromParentAndCleanup(false);
    parent->addChild(loading);
    EXPECT_EQ(loading->getTipsLabel()->getPositionY(), tipY + 80);
}

TEST_F(LoadingSceneTest, ParticlesShareTheLastBatchOfTheirTexture) {
    HVRLoadingScene* loading = HVRLoadingScene::create();
    ASSERT_NE(loading, nullptr);
    // Creating the scene is enough to load the particle sheet, which must happen before the frames
    // below are looked up by name.
    EXPECT_TRUE(HVRParticleController::isParticleLoaded());
    // Effects of the particle sheet share its texture, so they share the batch.
    auto particle = [](const char* frame) {
        ParticleSystemQuad* system = ParticleSystemQuad::createWithTotalParticles(10);
        system->setDisplayFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
        return system;
    };
    ParticleSystemQuad* fire = particle("Effect_0000.png");
    loading->addParticleToBatch(fire);
    ParticleSystemQuad* smoke = particle("Effect_0001.png");
    loading->addParticleToBatch(smoke);
    ASSERT_EQ(loading->getParticleBatches().size(), 1u);
    EXPECT_EQ(fire->getParent(), loading->getParticleBatches()[0].get());
    EXPECT_EQ(smoke->getParent(), loading->getParticleBatches()[0].get());
    // A null particle is ignored and creates no batch.
    loading->addParticleToBatch(nullptr);
    EXPECT_EQ(loading->getParticleBatches().size(), 1u);
}

}  // namespace
