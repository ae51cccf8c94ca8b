#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "controller/HVRThreadManager.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Records on which thread each call ran, by the Integer index it was posted with.
class Job : public Ref {
public:
    explicit Job(std::atomic<int>* destroyedOnMain = nullptr) : destroyedOnMain(destroyedOnMain) {}
    ~Job() override {
        if (destroyedOnMain) *destroyedOnMain = MessageQueueThread::mainThread()->isCurrentThread() ? 1 : -1;
    }

    void run(Ref* argument) {
        std::lock_guard<std::mutex> lock(mutex);
        int index = argument ? static_cast<Integer*>(argument)->getValue() : -1;
        if (index >= static_cast<int>(names.size())) names.resize(index + 1);
        if (index >= 0) names[index] = manager->currentThreadName();
        ++calls;
    }
    void count(Ref*) {
        std::lock_guard<std::mutex> lock(mutex);
        ++calls;
    }
    // Blocks the worker until the test opens the gate (bounded).
    void wait(Ref*) { gate.wait_for(std::chrono::seconds(10)); }
    // From a worker: hands the result back to the main thread.
    void answerOnMain(Ref* argument) { manager->runInMainThread(this, &Job::run, argument); }

    HVRThreadManager* manager = HVRThreadManager::getInstance();
    std::mutex mutex;
    std::vector<std::string> names;
    int calls = 0;
    std::shared_future<void> gate;
    std::atomic<int>* destroyedOnMain;
};

// An argument that reports where it was destroyed.
class Tracked : public Ref {
public:
    explicit Tracked(std::atomic<int>* destroyedOnMain) : destroyedOnMain(destroyedOnMain) {}
    ~Tracked() override { *destroyedOnMain = MessageQueueThread::mainThread()->isCurrentThread() ? 1 : -1; }
    std::atomic<int>* destroyedOnMain;
};

class ThreadManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        HVRThreadManager::purge();
        manager = HVRThreadManager::getInstance();
        // Where calls run and when references come back is tested here, not the step's budget: a
        // step preempted past its budget would leave releases of the tests' own jobs queued.
        Director::getInstance()->getScheduler()->setMainThreadBudget(std::chrono::seconds(10));
    }
    void TearDown() override {
        manager->waitForWorkers();
        step();  // releases handed back by the workers
        EngineTest::TearDown();
    }

    HVRThreadManager* manager = nullptr;
};

TEST_F(ThreadManagerTest, GeneralWorkRotatesOverTheFirstFourWorkersAndNetworkWorkUsesTheFifth) {
    Job job;
    for (int i = 0; i < 8; ++i) manager->runInNewThread(&job, &Job::run, Integer::create(i));
    manager->runInNetThread(&job, &Job::run, Integer::create(8));
    manager->waitForWorkers();
    EXPECT_EQ(job.names, (std::vector<std::string>{"ChildThread_1", "ChildThread_2", "ChildThread_3", "ChildThread_4",
                                                   "ChildThread_1", "ChildThread_2", "ChildThread_3", "ChildThread_4",
                                                   "ChildThread_5"}));
    step();
    EXPECT_EQ(job.getReferenceCount(), 1u);
}

TEST_F(ThreadManagerTest, MainThreadWorkRunsAtTheNextStepOnTheMainThread) {
    Job job;
    manager->runInMainThread(&job, &Job::run, Integer::create(0));
    EXPECT_EQ(job.calls, 0);
    step();
    ASSERT_EQ(job.calls, 1);
    EXPECT_EQ(job.names[0], "main");

    // Posted from a worker: still runs on the main thread, at the step after.
    manager->runInNewThread(&job, &Job::answerOnMain, Integer::create(1));
    manager->waitForWorkers();
    EXPECT_EQ(job.calls, 1);
    step();
    ASSERT_EQ(job.calls, 2);
    EXPECT_EQ(job.names[1], "main");
}

TEST_F(ThreadManagerTest, RecordWithoutTargetIsDeletedWithoutACall) {
    auto* argument = new Integer(3);
    manager->runInNewThread(static_cast<Job*>(nullptr), &Job::run, argument);
    manager->runInMainThread(static_cast<Job*>(nullptr), &Job::run, argument);
    manager->waitForWorkers();
    step();
    EXPECT_EQ(argument->getReferenceCount(), 1u);
    argument->release();

    // A hand-made record without a target: deleted (the leak checker would see it otherwise).
    auto* call = new HVRThreadCall();
    EXPECT_TRUE(manager->handleThreadMessage({HVRThreadManager::MSG_GENERAL, call}));
    // Messages of other ids on a shared queue are not claimed.
    int foreign = 0;
    EXPECT_FALSE(manager->handleThreadMessage({123, &foreign}));
}

TEST_F(ThreadManagerTest, AJobKeepsItsTargetAndArgumentAliveUntilItHasRun) {
    std::promise<void> open;
    Job blocker;
    blocker.gate = open.get_future().share();
    manager->runInNewThread(&blocker, &Job::wait, nullptr);  // worker 1 is busy now

    std::atomic<int> jobDestroyed{0};
    std::atomic<int> argumentDestroyed{0};
    auto* job = new Job(&jobDestroyed);
    auto* argument = new Tracked(&argumentDestroyed);
    manager->runInNewThread(job, &Job::count, argument);  // worker 2
    manager->runInNewThread(&blocker, &Job::wait, nullptr);  // worker 3
    manager->runInNewThread(&blocker, &Job::wait, nullptr);  // worker 4
    manager->runInNewThread(job, &Job::count, argument);  // worker 1, behind the blocker
    job->release();
    argument->release();
    EXPECT_EQ(jobDestroyed, 0);
    EXPECT_EQ(argumentDestroyed, 0);

    open.set_value();
    manager->waitForWorkers();
    // Both calls ran; the last references come back to the main thread.
    EXPECT_EQ(job->calls, 2);
    EXPECT_EQ(jobDestroyed, 0);
    EXPECT_EQ(argumentDestroyed, 0);
    step();
    EXPECT_EQ(jobDestroyed, 1);
    EXPECT_EQ(argumentDestroyed, 1);
}

TEST_F(ThreadManagerTest, PurgeRunsWhatIsStillQueued) {
    std::atomic<int> jobDestroyed{0};
    auto* job = new Job(&jobDestroyed);
    manager->runInMainThread(job, &Job::count, nullptr);
    manager->runInNetThread(job, &Job::count, nullptr);
    HVRThreadManager::purge();
    manager = HVRThreadManager::getInstance();
    EXPECT_EQ(job->calls, 2);
    step();
    EXPECT_EQ(jobDestroyed, 0);
    job->release();
    EXPECT_EQ(jobDestroyed, 1);
}

}  // namespace
