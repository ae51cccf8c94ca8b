/*
 * Drives the application delegate through launch, background and foreground by calling its
 * lifecycle methods directly, then reads the effects from the engine's and the game's singletons.
 * The fixture drops the director, the scene controller and the global data first, so each launch
 * builds its state anew. Launch has to come before the other two calls, and the return from
 * background is checked in two steps: what changes at once, and what waits in a queue for the next
 * frame.
 */
#include <gtest/gtest.h>

#include "AppDelegate.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/HVRCrashController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLuaController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "scene/HVRLoadingScene.h"
#include "scene/world/HVRWorldController.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Counts notifications. It derives from Ref because the notification centre takes a Ref target
// with a member function.
class Recorder : public Ref {
public:
    void onForeground(Ref*) { ++calls; }
    int calls = 0;
};

class StartupTest : public EngineTest {
protected:
    // The base set-up runs first because it prepares an engine of its own, part of which is then
    // torn down again. The checks on region and scene id read the two purged singletons, so values
    // left by an earlier test would blur them.
    void SetUp() override {
        EngineTest::SetUp();
        Director::getInstance()->end();  // the delegate builds its own scene
        HVRSceneController::purge();
        HVRGlobalData::purgeData();
    }
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        EngineTest::TearDown();
    }
    // Constructed with the fixture, so it exists before SetUp() and outlives TearDown().
    AppDelegate app;
};

TEST_F(StartupTest, LaunchBuildsTheContainerAndTheLoadingScene) {
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    Director* director = Director::getInstance();
    EXPECT_EQ(director->getAnimationInterval(), 1.0 / 48);
    EXPECT_EQ(director->getWinSize().width, 640);
    EXPECT_EQ(director->getOpenGLView()->getResolutionPolicy(), ResolutionPolicy::FIXED_WIDTH);
    EXPECT_TRUE(TextureCache::getPVRImagesHavePremultipliedAlpha());
    EXPECT_EQ(HVRGlobalData::shared()->publishRegion, "market_global");
    EXPECT_TRUE(HVRLuaController::getInstance()->isStarted());

    auto* container = dynamic_cast<HVRSceneContainer*>(director->getRunningScene());
    ASSERT_NE(container, nullptr);
    // Eleven children together with eleven different tags, 0 to 10, mean exactly one child for
    // each level.
    EXPECT_EQ(container->getChildrenCount(), 11u);
    for (int level = 0; level <= 10; ++level) EXPECT_NE(container->getChildByTag(level), nullptr) << level;
    EXPECT_EQ(HVRSceneController::getInstance()->getCurrentSceneId(), 0);
    Node* level0 = container->getChildByTag(0);
    // ASSERT, because front() on an empty child list is undefined.
    ASSERT_EQ(level0->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<HVRLoadingScene*>(level0->getChildren().front()), nullptr);
    EXPECT_EQ(level0->getChildren().front()->getTag(), 2000);  // scene 0 with the cleanup bit

    // The crash-log hook reaches the crash controller.
    director->crashLog("probe", "1");
    EXPECT_NE(HVRCrashController::getInstance()->collect().find("probe,1"), std::string::npos);
}

TEST_F(StartupTest, AHostCreatedViewIsKept) {
    GLView* hostView = GLView::create("host");
    hostView->setFrameSize(720, 1280);
    // The view has to be installed before launch, which must then adopt it instead of making one.
    Director::getInstance()->setOpenGLView(hostView);
    app.applicationDidFinishLaunching();
    EXPECT_EQ(Director::getInstance()->getOpenGLView(), hostView);
    // The width is fixed at 640, so the scale is 720 / 640 = 1.125 and the height 1280 / 1.125 =
    // 1137.8, rounded up.
    EXPECT_EQ(Director::getInstance()->getWinSize().height, 1138);  // ceil(1280 / 1.125)
}

TEST_F(StartupTest, BackgroundPausesEverythingAndRecordsTheTime) {
    app.applicationDidFinishLaunching();
    AudioEngine* audio = AudioEngine::getInstance();
    audio->playBackgroundMusic("bg.mp3", true);
    HVRGlobalData* data = HVRGlobalData::shared();

    data->setWorldTime(1000, 0);
    app.applicationDidEnterBackground();
    EXPECT_TRUE(data->inBackground);
    EXPECT_FALSE(Director::getInstance()->isAnimating());
    EXPECT_TRUE(Director::getInstance()->isPaused());
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    int first = data->backgroundTime;
    // A lower bound, since the clock may move on between setting the world time and reading it.
    EXPECT_GE(first, 1000);

    // A second edge without a return in between moves the time on.
    data->setWorldTime(5000, 0);
    app.applicationDidEnterBackground();
    // The 1000 or so stored by the first call would fail this bound, so the second call must
    // overwrite it.
    EXPECT_GE(data->backgroundTime, 5000);
}

TEST_F(StartupTest, ForegroundResumesAndQueuesTheReturnJob) {
    app.applicationDidFinishLaunching();
    // Lives on the stack, so it must be unregistered before the test returns. The checks up to
    // that point are EXPECTs, which do not leave early.
    Recorder recorder;
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(&recorder, &Recorder::onForeground,
                                                                   notice::kAppWillEnterForeground, nullptr);
    AudioEngine::getInstance()->playBackgroundMusic("bg.mp3", true);
    // The fixture does not reset the world controller, so its counter is compared as a difference.
    int backCalls = HVRWorldController::getInstance()->backToGameCount();

    app.applicationDidEnterBackground();
    app.applicationWillEnterForeground();
    HVRGlobalData* data = HVRGlobalData::shared();
    EXPECT_FALSE(data->inBackground);
    EXPECT_TRUE(data->resumedFromBackground);
    EXPECT_TRUE(Director::getInstance()->isAnimating());
    EXPECT_FALSE(Director::getInstance()->isPaused());
    EXPECT_TRUE(AudioEngine::getInstance()->isBackgroundMusicPlaying());
    EXPECT_EQ(recorder.calls, 0);  // the job runs at the next frame
    Director::getInstance()->mainLoop(1.0f / 48);
    EXPECT_EQ(recorder.calls, 1);
    EXPECT_EQ(HVRWorldController::getInstance()->backToGameCount(), backCalls + 1);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(&recorder, notice::kAppWillEnterForeground);
}

TEST_F(StartupTest, MusicStaysPausedWhenTheSettingIsOff) {
    app.applicationDidFinishLaunching();
    // Written after launch and before the return, so the foreground call has to look at the
    // setting as it stands then.
    UserDefault::getInstance()->setBoolForKey("isBGMusicOn", false);
    AudioEngine* audio = AudioEngine::getInstance();
    audio->playBackgroundMusic("bg.mp3", true);
    app.applicationDidEnterBackground();
    // Drops the calls made so far; the comparison below then covers the return alone and shows
    // effects resuming without music.
    audio->clearHistory();
    app.applicationWillEnterForeground();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->history(), std::vector<std::string>{"resumeAllEffects"});
}

}  // namespace
