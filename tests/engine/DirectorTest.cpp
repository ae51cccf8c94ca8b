/*
 * Drives the engine's director through frames with step() and checks what ran, in which order,
 * against a log of strings. The helper classes below write to that log through the global g_log,
 * which points at the fixture's vector while a test runs. Some tests queue work, advance the
 * frames and compare the entries. Others read the director's counters, sizes and running scene
 * directly. Clearing the log part-way through a test limits the next comparison to what happens
 * afterwards.
 */
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "support/EngineTest.h"

using namespace engine;

namespace {

// The helpers dereference this unchecked, so they may run only between SetUp and TearDown of
// DirectorTest, when it is set.
std::vector<std::string>* g_log = nullptr;

// Logs each of its steps.
class LoggingAction : public ActionInterval {
public:
    static LoggingAction* create(float duration) {
        auto* action = new LoggingAction();
        return autoreleasedOrNull(action, action->initWithDuration(duration));
    }
    // Ignores the progress value and adds an entry per update. The tests create the action with a
    // duration of 10, far more than they step, so it doesn't finish in the middle of a comparison.
    void update(float) override { g_log->push_back("action"); }
};

// Logs its destruction: shows when the pool drains.
class PoolProbe : public Ref {
public:
    ~PoolProbe() override { g_log->push_back("pool"); }
};

// Logs the messages of the main queue.
class LoggingHandler : public MessageHandler {
public:
    bool handleMessage(const ThreadMessage& message) override {
        g_log->push_back("message " + std::to_string(message.what));
        return true;
    }
};

class NamedScene : public Scene {
public:
    static NamedScene* create(const std::string& name) {
        auto* scene = new NamedScene(name);
        return autoreleasedOrNull(scene, scene->init());
    }
    std::string getDescription() const override { return _name; }
    // The entry is written before the base class does its work, so anything logged during
    // Scene::onExit would follow it. onEnter keeps the same order.
    void onExit() override {
        g_log->push_back(_name + " exit");
        Scene::onExit();
    }
    void onEnter() override {
        g_log->push_back(_name + " enter");
        Scene::onEnter();
    }

private:
    explicit NamedScene(std::string name) : _name(std::move(name)) {}
    std::string _name;
};

class DirectorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log = &log;
        // The queue gets the address of a fixture member, so TearDown has to unregister it before
        // the fixture is destroyed.
        MessageQueueThread::mainThread()->registerHandler(&handler);
    }
    void TearDown() override {
        MessageQueueThread::mainThread()->unregisterHandler(&handler);
        // The base teardown runs while g_log is still set, because a scene that exits or a probe
        // that dies in it writes to the log.
        EngineTest::TearDown();
        g_log = nullptr;
    }
    // Asks for the instance on every call instead of keeping a pointer, so the tests can go on
    // using it after end().
    Director* director() const { return Director::getInstance(); }

    std::vector<std::string> log;
    LoggingHandler handler;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(DirectorTest, AFrameRunsSchedulerActionsMainThreadQueueThenPool) {
    Node* node = Node::create();
    scene()->addChild(node);
    node->runAction(LoggingAction::create(10));
    node->schedule([](float) { g_log->push_back("scheduler"); }, "s");
    // The first frame's entries are thrown away, so the comparison below covers exactly one frame.
    step();
    log.clear();
    (new PoolProbe())->autorelease();
    director()->getScheduler()->runOnMainThread([] { g_log->push_back("main thread"); });
    MessageQueueThread::mainThread()->postMessage(7, nullptr);
    // Posting, queueing and autoreleasing run nothing on the spot; all three wait for the next
    // frame.
    EXPECT_TRUE(log.empty());
    step();
    EXPECT_EQ(log, (Log{"scheduler", "action", "main thread", "message 7", "pool"}));
    EXPECT_EQ(director()->getTotalFrames(), 2u);
}

TEST_F(DirectorTest, PauseStopsCallbacksAndActionsButNotTheQueues) {
    Node* node = Node::create();
    scene()->addChild(node);
    node->runAction(LoggingAction::create(10));
    int timer = 0;
    node->schedule([&](float) { ++timer; }, 0.5f, "half");
    step(0.25f);
    log.clear();

    director()->pause();
    EXPECT_TRUE(director()->isPaused());
    (new PoolProbe())->autorelease();
    director()->getScheduler()->runOnMainThread([] { g_log->push_back("main thread"); });
    MessageQueueThread::mainThread()->postMessage(1, nullptr);
    // Three frames of one second pass while paused. The queued entries still appear once, as the
    // first of these frames uses them up.
    step(1.0f, 3);
    EXPECT_EQ(log, (Log{"main thread", "message 1", "pool"}));
    EXPECT_EQ(timer, 0);

    director()->resume();
    log.clear();
    // The half-second timer had 0.25 s before the pause and gets 0.25 s now, which makes it fire
    // once. Had the three paused seconds counted, it would have been due long before.
    step(0.25f);
    EXPECT_EQ(log, (Log{"action"}));
    EXPECT_EQ(timer, 1) << "the paused seconds did not count";
}

TEST_F(DirectorTest, WithoutAnimationAFrameIsNothing) {
    int timer = 0;
    // Interval 0 means once per frame, and false means not paused. The target is the fixture
    // itself, so no node or scene is involved in whether the timer runs.
    director()->getScheduler()->schedule([&](float) { ++timer; }, this, 0, false, "t");
    step();
    unsigned int frames = director()->getTotalFrames();
    double time = director()->getTotalTime();
    director()->stopAnimation();
    EXPECT_FALSE(director()->isAnimating());
    (new PoolProbe())->autorelease();
    director()->getScheduler()->runOnMainThread([] { g_log->push_back("main thread"); });
    MessageQueueThread::mainThread()->postMessage(2, nullptr);
    // Four frames of 0.5 s would add 2 s and four to the frame count, but both totals must stay
    // exactly as they were.
    step(0.5f, 4);
    EXPECT_EQ(timer, 1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(director()->getTotalFrames(), frames);
    EXPECT_EQ(director()->getTotalTime(), time);

    director()->startAnimation();
    step(0.5f);
    EXPECT_EQ(timer, 2);
    // Work queued while the animation was stopped is held back, not dropped, and comes out in the
    // first frame after the restart.
    EXPECT_EQ(log, (Log{"main thread", "message 2", "pool"}));
    // Just the one new frame of 0.5 s is added; the 2 s stepped while stopped are not made up.
    EXPECT_NEAR(director()->getTotalTime(), time + 0.5, 1e-9);
}

TEST_F(DirectorTest, ReplaceSceneExitsTheOldSceneAndEntersTheNew) {
    NamedScene* first = NamedScene::create("first");
    director()->replaceScene(first);
    Node* child = Node::create();
    first->addChild(child);
    int ticks = 0;
    child->schedule([&](float) { ++ticks; }, "t");
    step();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(log, (Log{"first enter"}));

    // Keeps the old scene alive after its replacement so that its state can still be inspected.
    // The matching release follows the count check.
    first->retain();
    NamedScene* second = NamedScene::create("second");
    director()->replaceScene(second);
    // No step() comes before this check: the switch happens inside replaceScene, with the old
    // scene's exit ahead of the new scene's enter.
    EXPECT_EQ(log, (Log{"first enter", "first exit", "second enter"}));
    EXPECT_EQ(director()->getRunningScene(), second);
    EXPECT_FALSE(first->isRunning());
    EXPECT_FALSE(child->isRunning());
    EXPECT_TRUE(second->isRunning());
    // This frame drains the pool, so the count read below no longer includes references waiting
    // there. The one left is the test's own retain.
    step();
    EXPECT_EQ(ticks, 1) << "the old scene was cleaned up";
    EXPECT_EQ(first->getReferenceCount(), 1u) << "the director let go of the old scene";
    first->release();

    director()->replaceScene(second);
    director()->replaceScene(nullptr);
    EXPECT_EQ(log.size(), 3u) << "replacing by itself or by nothing does nothing";
}

TEST_F(DirectorTest, ReplacingTheSceneFromInsideItsOwnCallbacksIsSafe) {
    // A button of the old scene replaces the scene and then goes on using itself.
    Node* button = Node::create();
    button->setName("button");
    scene()->addChild(button);
    auto* listener = EventListenerTouchOneByOne::create();
    // The lambda holds a bare pointer to the button and reads its name after the scene was
    // replaced. That works only if the old scene outlives the callback.
    listener->onTouchBegan = [button](Touch*, Event*) {
        Director::getInstance()->replaceScene(NamedScene::create("from touch"));
        g_log->push_back(button->getName() + " still here");
        return true;
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, button);
    step();  // now the old scene is the only owner of the button, the director the only one of the scene
    view()->tap({1, 1});
    // No exit entry comes first, since the scene set up by the fixture isn't a NamedScene and
    // doesn't log.
    EXPECT_EQ(log, (Log{"from touch enter", "button still here"}));
    step();

    Node* ticker = Node::create();
    ticker->setName("ticker");
    scene()->addChild(ticker);
    // The ticker stays idle for one frame so the pool can drop its reference first. When it is
    // armed, the scene alone keeps it alive, as with the button.
    bool armed = false;
    ticker->schedule(
        [ticker, &armed](float) {
            if (!armed) return;
            Director::getInstance()->replaceScene(NamedScene::create("from timer"));
            g_log->push_back(ticker->getName() + " still here");
        },
        "go");
    step();
    armed = true;
    step();
    // The flag is still set, so another tick would replace the scene again and add entries. The
    // unchanged log shows that the timer went away with its scene.
    step();
    EXPECT_EQ(log, (Log{"from touch enter", "button still here", "from touch exit", "from timer enter",
                        "ticker still here"}));
    EXPECT_EQ(scene()->getDescription(), "from timer");
}

TEST_F(DirectorTest, FixedWidthAndOtherResolutionPolicies) {
    struct Case {
        const char* what;
        Size frame;
        Size design;
        ResolutionPolicy policy;
        Size win;
        float scaleX, scaleY;
    };
    // With FIXED_WIDTH the scale is frame width over design width, and the height follows, rounded
    // up: 720 / 640 = 1.125 and 1280 / 1.125 = 1137.8, giving 1138. For the tablet, 1536 / 640 =
    // 2.4 and 2048 / 2.4 = 853.3, giving 854. FIXED_HEIGHT does the same from the height.
    // EXACT_FIT keeps the design size and scales the axes separately.
    const Case cases[] = {
        {"fixed width, taller phone", {720, 1280}, {640, 852}, ResolutionPolicy::FIXED_WIDTH,
         {640, std::ceil(1280 / (720.0f / 640))}, 1.125f, 1.125f},
        {"fixed width, same aspect", {1280, 1704}, {640, 852}, ResolutionPolicy::FIXED_WIDTH, {640, 852}, 2, 2},
        {"fixed width, wider tablet", {1536, 2048}, {640, 852}, ResolutionPolicy::FIXED_WIDTH, {640, 854}, 2.4f,
         2.4f},
        {"fixed height", {1280, 720}, {852, 640}, ResolutionPolicy::FIXED_HEIGHT,
         {std::ceil(1280 / (720.0f / 640)), 640}, 1.125f, 1.125f},
        {"exact fit stretches", {720, 1280}, {640, 852}, ResolutionPolicy::EXACT_FIT, {640, 852}, 1.125f,
         1280.0f / 852},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GLView* glView = GLView::create("policy");
        glView->setFrameSize(c.frame.width, c.frame.height);
        glView->setDesignResolutionSize(c.design.width, c.design.height, c.policy);
        director()->setOpenGLView(glView);
        EXPECT_EQ(director()->getWinSize(), c.win);
        EXPECT_EQ(director()->getVisibleSize(), c.win);
        EXPECT_FLOAT_EQ(glView->getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(glView->getScaleY(), c.scaleY);
        // A new scene takes its size from the current view, so it must be created after
        // setOpenGLView.
        EXPECT_EQ(Scene::create()->getContentSize(), c.win);
        EXPECT_EQ(glView->getResolutionPolicy(), c.policy);
    }

    // The frame may be set after the design size.
    GLView* late = GLView::create("late");
    late->setDesignResolutionSize(640, 852, ResolutionPolicy::FIXED_WIDTH);
    late->setFrameSize(720, 1280);
    // The same 1138 as in the first case: setting the frame size works out the design size again
    // from the requested 640 x 852.
    EXPECT_EQ(late->getDesignResolutionSize(), Size(640, 1138));
    EXPECT_EQ(late->getFrameSize(), Size(720, 1280));
}

TEST_F(DirectorTest, TheCrashLogHookHearsWhatTheEngineReports) {
    std::vector<std::pair<std::string, std::string>> reports;
    director()->setCrashLogHook(
        [&](const std::string& key, const std::string& value) { reports.emplace_back(key, value); });
    // The director reports the scene change itself, under the key "scene" with the text the scene
    // returns from getDescription().
    director()->replaceScene(NamedScene::create("WorldScene"));
    director()->crashLog("user", "42");
    EXPECT_EQ(reports, (std::vector<std::pair<std::string, std::string>>{{"scene", "WorldScene"}, {"user", "42"}}));

    // The hook refers to the local vector, so it is removed before the test returns.
    director()->setCrashLogHook(nullptr);
    director()->crashLog("ignored", "x");  // no hook: nothing happens
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(DirectorTest, EndHandlesWhatIsStillQueuedForTheMainThread) {
    director()->getScheduler()->runOnMainThread([] { g_log->push_back("main thread"); });
    MessageQueueThread::mainThread()->postMessage(4, nullptr);
    // No frame runs before this, so both entries come from end() itself, the queued function ahead
    // of the message.
    director()->end();
    EXPECT_EQ(log, (Log{"main thread", "message 4"}));
    log.clear();
    director()->mainLoop(0.1f);
    EXPECT_TRUE(log.empty()) << "nothing is left over for the next director";
}

TEST_F(DirectorTest, EndLeavesAFreshDirector) {
    Node* node = Node::create();
    scene()->addChild(node);
    node->schedule([](float) {}, "t");
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(EventListenerTouchOneByOne::create(), 1);
    // The pause and the changed interval differ from the defaults on purpose, so the checks below
    // can tell a reset from a value that was never touched.
    director()->pause();
    director()->setAnimationInterval(1.0 / 30);
    step();
    director()->end();
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(director()->getOpenGLView(), nullptr);
    EXPECT_EQ(director()->getScheduler()->timerCount(), 0u);
    EXPECT_EQ(director()->getEventDispatcher()->listenerCount(), 0u);
    EXPECT_FALSE(director()->isPaused());
    EXPECT_EQ(director()->getTotalFrames(), 0u);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60);
    EXPECT_EQ(AutoreleasePool::getInstance()->size(), 0u);
    // Even without a view the window size is not zero but 640 x 852.
    EXPECT_EQ(director()->getWinSize(), Size(640, 852));
}
