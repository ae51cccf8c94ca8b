/*
 * Checks the shared task queue, which runs pushed calls one per frame and pauses its update when
 * nothing is pending. The tests push calls that mostly append numbers to a log, then step frames
 * by hand to see when each one runs. They also cover who keeps a call's target alive, a push from
 * another thread and a push after the scheduler was cleared.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "action/ActionInstant.h"
#include "command/HVRAsyncTask.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Target : public Ref {
public:
    void onCall() { ++calls; }
    int calls = 0;
};

class AsyncTaskTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Drops a queue left by an earlier test, so that each test meets one that is paused and
        // empty.
        HVRAsyncTask::purgeTaskManager();
    }

    HVRAsyncTask* tasks() { return HVRAsyncTask::sharedTaskManager(); }
    // The call writes into this fixture's log, so it must not run after the test has ended.
    CallFunc* record(int value) {
        return CallFunc::create([this, value] { log.push_back(value); });
    }
    std::vector<int> log;
};

TEST_F(AsyncTaskTest, StartsPausedAndRunsOneCallPerFrameInOrder) {
    EXPECT_TRUE(tasks()->isUpdatePaused());
    step();

    for (int i = 0; i < 10; ++i) tasks()->push(record(i));
    EXPECT_FALSE(tasks()->isUpdatePaused());
    for (int frame = 1; frame <= 10; ++frame) {
        step();
        ASSERT_EQ(log.size(), static_cast<size_t>(frame));
    }
    EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(tasks()->isUpdatePaused());
    EXPECT_EQ(tasks()->pendingCount(), 0u);
}

TEST_F(AsyncTaskTest, ACallThatPushesAnotherRunsItNextFrame) {
    tasks()->push(CallFunc::create([this] {
        log.push_back(1);
        // Pushed while the queue is running its current call, so it has to wait for the next step.
        HVRAsyncTask::sharedTaskManager()->push(record(2));
    }));
    step();
    EXPECT_EQ(log, std::vector<int>{1});
    step();
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    step();
    EXPECT_EQ(log.size(), 2u);
    EXPECT_TRUE(tasks()->isUpdatePaused());
}

TEST_F(AsyncTaskTest, MemberCallKeepsItsTargetUntilRun) {
    auto* target = new Target();
    tasks()->push(CallFunc::create(target, &Target::onCall));
    // One reference comes from new and one from the pushed call. The call gives its own up after
    // running, and the test releases the other.
    EXPECT_EQ(target->getReferenceCount(), 2u);
    step();
    EXPECT_EQ(target->calls, 1);
    EXPECT_EQ(target->getReferenceCount(), 1u);
    target->release();
}

TEST_F(AsyncTaskTest, PushFromAnotherThreadWakesTheQueueThroughTheMainThread) {
    CallFunc* call = record(7);
    call->retain();  // the other thread only hands it over
    // Creates the queue on the main thread before the other thread asks for it.
    tasks();
    std::thread other([call] { HVRAsyncTask::sharedTaskManager()->push(call); });
    other.join();
    call->release();
    EXPECT_EQ(tasks()->pendingCount(), 1u);
    step();  // the wake-up reaches the scheduler after this frame's updates
    EXPECT_TRUE(log.empty());
    step();
    EXPECT_EQ(log, std::vector<int>{7});
}

TEST_F(AsyncTaskTest, APushAfterTheDirectorDroppedTheUpdateStillRuns) {
    tasks();
    Director::getInstance()->getScheduler()->unscheduleAll();
    tasks()->push(record(1));
    // A single step is enough: the push itself has to bring back the update that unscheduleAll
    // removed.
    step();
    EXPECT_EQ(log, std::vector<int>{1});
}

}  // namespace
