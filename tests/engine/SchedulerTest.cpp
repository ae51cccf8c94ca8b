/*
 * Drives the director's scheduler step by step and checks when, how often and in which order
 * callbacks run. Per-frame updates are known by their target, timers by a key together with a
 * target; within a step the updates go first, by priority, then the timers in scheduling order.
 * Several tests change the schedule from inside a running callback, where removals count at once
 * and additions wait for the next step. Others queue functions, some from worker threads, which a
 * step runs on the main thread within a time budget.
 */
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/EngineTest.h"

using namespace engine;

namespace {

class SchedulerTest : public EngineTest {
protected:
    Scheduler* scheduler() const { return Director::getInstance()->getScheduler(); }

    // Distinct targets; the scheduler only compares addresses.
    int a = 0, b = 0, c = 0, d = 0, e = 0;
    std::vector<std::string> log;
    // Each callback holds its own copy of the name but writes to the log through this, so it may
    // only run while the fixture lives.
    auto logger(const std::string& name) {
        return [this, name](float) { log.push_back(name); };
    }
};

}  // namespace

// A lower number runs earlier and equal numbers keep their arrival order, so b comes before e at
// -1. The timer goes last although its target also has the update a5; the two are separate
// entries.
TEST_F(SchedulerTest, PerFrameUpdatesRunByPriorityThenArrival) {
    scheduler()->scheduleUpdate(&a, 5, false, logger("a5"));
    scheduler()->scheduleUpdate(&b, -1, false, logger("b-1"));
    scheduler()->scheduleUpdate(&c, 0, false, logger("c0"));
    scheduler()->scheduleUpdate(&d, 0, false, logger("d0"));
    scheduler()->scheduleUpdate(&e, -1, false, logger("e-1"));
    scheduler()->schedule(logger("timer"), &a, 0, false, "t");
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"b-1", "e-1", "c0", "d0", "a5", "timer"}));

    // One per-frame callback per target: scheduling again replaces it and its priority.
    log.clear();
    scheduler()->scheduleUpdate(&c, 10, false, logger("c10"));
    EXPECT_TRUE(scheduler()->isUpdateScheduled(&c));
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"b-1", "e-1", "d0", "a5", "c10", "timer"}));

    log.clear();
    scheduler()->unscheduleUpdate(&b);
    EXPECT_FALSE(scheduler()->isUpdateScheduled(&b));
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"e-1", "d0", "a5", "c10", "timer"}));
}

// The total time decides the count, and what is left over is carried on: two steps of 0.35 s at
// interval 0.1 fire 3 times, keep 0.05, then fire 4 times. A sum of rounded steps such as 1/60 may
// fall just short of the interval, and the firing must not slip a frame for that.
TEST_F(SchedulerTest, TimersFireTheRightNumberOfTimes) {
    struct Case {
        const char* what;
        float interval;
        unsigned int repeat;
        float delay;
        float dt;
        int frames;
        int expected;
    };
    const unsigned int forever = Scheduler::REPEAT_FOREVER;
    // A delay ends in a firing of its own, so delay 1 with interval 0.5 fires at 1.0, 1.5 and 2.0
    // within 2 s. A repeat of n means n + 1 firings. Interval 0 fires once a step, however long
    // the step is.
    const Case cases[] = {
        {"every step", 0, forever, 0, 1.0f / 60, 10, 10},
        {"interval longer than the step", 0.5f, forever, 0, 0.1f, 10, 2},
        {"interval of two steps", 0.1f, forever, 0, 0.05f, 20, 10},
        {"half a second at 60 fps", 0.5f, forever, 0, 1.0f / 60, 60, 2},
        {"one second at 60 fps", 1.0f, forever, 0, 1.0f / 60, 180, 3},
        {"every other frame at 60 fps", 1.0f / 30, forever, 0, 1.0f / 60, 60, 30},
        {"a tenth at 30 fps", 0.1f, forever, 0, 1.0f / 30, 90, 30},
        {"0.2 at 48 fps", 0.2f, forever, 0, 1.0f / 48, 480, 50},
        {"catch-up within one long step", 0.1f, forever, 0, 0.35f, 1, 3},
        {"catch-up keeps the remainder", 0.1f, forever, 0, 0.35f, 2, 7},
        {"catch-up of a whole second", 0.25f, forever, 0, 1.0f, 1, 4},
        {"not yet", 1.0f, forever, 0, 0.3f, 3, 0},
        {"delay then interval", 0.5f, forever, 1.0f, 0.25f, 8, 3},
        {"delay then catch-up", 0.5f, forever, 1.0f, 3.0f, 1, 5},
        {"delay not yet reached", 0.5f, forever, 1.0f, 0.3f, 3, 0},
        {"repeat 2 fires 3 times", 0.1f, 2, 0, 0.1f, 10, 3},
        {"repeat 2 stops inside a long step", 0.1f, 2, 0, 1.0f, 1, 3},
        {"repeat 0 fires once", 0.1f, 0, 0, 0.1f, 10, 1},
        {"repeat 3 after a delay", 0.2f, 3, 0.5f, 0.1f, 30, 4},
        {"repeat 1 every step", 0, 1, 0, 0.1f, 5, 2},
        {"once after a delay", 0, 0, 0.5f, 0.1f, 10, 1},
        {"once after a delay at 60 fps", 0, 0, 0.5f, 1.0f / 60, 40, 1},
        {"once with no delay", 0, 0, 0, 0.1f, 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int fired = 0;
        scheduler()->schedule([&](float) { ++fired; }, &a, c.interval, c.repeat, c.delay, false, "k");
        step(c.dt, c.frames);
        EXPECT_EQ(fired, c.expected);
        // The callback refers to this round's local counter, so it has to be gone before the next
        // round. That also frees the key, which would otherwise change the old timer instead of
        // making a new one.
        scheduler()->unscheduleAllForTarget(&a);
    }
}

// With interval 0 a callback receives the step's own time, with an interval that interval, and
// after a delay the delay. Over two steps of 0.25 s the 0.2 s timer fires once in each, keeping
// 0.05 and then 0.1. The delayed one fires in the second step and is told 0.3, not 0.25 or 0.5.
TEST_F(SchedulerTest, CallbacksGetTheTimeTheyStandFor) {
    std::vector<float> every, interval, delayed;
    scheduler()->schedule([&](float dt) { every.push_back(dt); }, &a, 0, false, "every");
    scheduler()->schedule([&](float dt) { interval.push_back(dt); }, &a, 0.2f, false, "interval");
    scheduler()->schedule([&](float dt) { delayed.push_back(dt); }, &a, 0, 0, 0.3f, false, "delayed");
    step(0.25f, 2);
    EXPECT_EQ(every, (std::vector<float>{0.25f, 0.25f}));
    EXPECT_EQ(interval, (std::vector<float>{0.2f, 0.2f}));
    ASSERT_EQ(delayed.size(), 1u);
    EXPECT_NEAR(delayed[0], 0.3f, 1e-6f);
}

TEST_F(SchedulerTest, ScheduleOnceAndUnscheduleByKey) {
    Node* node = Node::create();
    scene()->addChild(node);
    int once = 0, repeating = 0;
    node->scheduleOnce([&](float) { ++once; }, 0.5f, "once");
    node->schedule([&](float) { ++repeating; }, 0.1f, "repeat");
    EXPECT_TRUE(node->isScheduled("once"));
    // Four steps make 0.4 s, short of 0.5. The fifth fires the callback, and a one-time timer is
    // then forgotten without an unschedule.
    step(0.1f, 4);
    EXPECT_EQ(once, 0);
    step(0.1f);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(node->isScheduled("once"));
    step(0.1f, 5);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeating, 10);

    node->unschedule("repeat");
    // An unknown key is ignored.
    node->unschedule("never scheduled");
    EXPECT_FALSE(node->isScheduled("repeat"));
    step(0.1f, 3);
    EXPECT_EQ(repeating, 10);
    EXPECT_EQ(scheduler()->timerCount(), 0u);

    // The same key on two targets are two timers.
    int first = 0, second = 0;
    scheduler()->schedule([&](float) { ++first; }, &a, 0, false, "k");
    scheduler()->schedule([&](float) { ++second; }, &b, 0, false, "k");
    scheduler()->unschedule("k", &a);
    step();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(SchedulerTest, SchedulingAKeyAgainChangesItsInterval) {
    int fired = 0;
    auto count = [&](float) { ++fired; };
    scheduler()->schedule(count, &a, 1.0f, false, "k");
    step(0.25f, 2);
    // This keeps the one timer and its 0.5 s of counted time. The next step makes it 0.75, three
    // intervals of 0.25; a fresh timer would have fired once.
    scheduler()->schedule(count, &a, 0.25f, false, "k");
    EXPECT_EQ(scheduler()->timerCount(), 1u);
    step(0.25f);
    EXPECT_EQ(fired, 3) << "the 0.75 s counted so far hold three new intervals";
    step(0.25f, 4);
    EXPECT_EQ(fired, 7);
}

TEST_F(SchedulerTest, PausedTargetsCountNoTime) {
    int fired = 0, updates = 0, other = 0;
    scheduler()->schedule([&](float) { ++fired; }, &a, 1.0f, false, "k");
    scheduler()->scheduleUpdate(&a, 0, false, [&](float) { ++updates; });
    scheduler()->schedule([&](float) { ++other; }, &b, 0, false, "k");
    step(0.6f);
    scheduler()->pauseTarget(&a);
    EXPECT_TRUE(scheduler()->isTargetPaused(&a));
    EXPECT_FALSE(scheduler()->isTargetPaused(&b));
    // These 15 s do not count for a: after the resume its timer goes on from 0.6, reaches 0.9 with
    // the next step and 1.0 with the one after.
    step(5.0f, 3);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(other, 4) << "other targets go on";
    EXPECT_TRUE(scheduler()->isScheduled("k", &a));
    scheduler()->resumeTarget(&a);
    step(0.3f);
    EXPECT_EQ(fired, 0);
    step(0.1f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(updates, 3);

    // Scheduled as paused: waits for the resume.
    int waiting = 0;
    scheduler()->schedule([&](float) { ++waiting; }, &c, 0, true, "k");
    step();
    EXPECT_EQ(waiting, 0);
    scheduler()->resumeTarget(&c);
    step();
    EXPECT_EQ(waiting, 1);
}

TEST_F(SchedulerTest, ACallbackUnschedulingItselfOrOthers) {
    // Timers run in scheduling order: a, b, c.
    int aRuns = 0, bRuns = 0, cRuns = 0;
    // Removing entries while the timers run must neither skip b, which follows the removed a, nor
    // let c have its turn later in the step.
    scheduler()->schedule(
        [&](float) {
            ++aRuns;
            scheduler()->unschedule("a", &a);
            scheduler()->unschedule("c", &c);  // not run yet this step: must not run
        },
        &a, 0, false, "a");
    scheduler()->schedule([&](float) { ++bRuns; }, &b, 0, false, "b");
    scheduler()->schedule([&](float) { ++cRuns; }, &c, 0, false, "c");
    step();
    step();
    EXPECT_EQ(aRuns, 1);
    EXPECT_EQ(bRuns, 2);
    EXPECT_EQ(cRuns, 0);
    EXPECT_EQ(scheduler()->timerCount(), 1u);

    // A per-frame callback stops a timer and a later per-frame callback of the same step.
    int lateUpdate = 0, timer = 0;
    // Priority -5 runs before the 5 of e, so both entries of e are removed before their turn
    // comes.
    scheduler()->scheduleUpdate(&d, -5, false, [&](float) {
        scheduler()->unscheduleUpdate(&e);
        scheduler()->unschedule("t", &e);
    });
    scheduler()->scheduleUpdate(&e, 5, false, [&](float) { ++lateUpdate; });
    scheduler()->schedule([&](float) { ++timer; }, &e, 0, false, "t");
    step();
    EXPECT_EQ(lateUpdate, 0);
    EXPECT_EQ(timer, 0);
}

TEST_F(SchedulerTest, ACallbackUnschedulingEverythingOfItsTarget) {
    int first = 0, second = 0, update = 0, stranger = 0;
    scheduler()->schedule(
        [&](float) {
            ++first;
            // Takes away the running timer itself, the second one still to come, and the update,
            // which has already had its turn in this step.
            scheduler()->unscheduleAllForTarget(&a);
        },
        &a, 0, false, "first");
    scheduler()->schedule([&](float) { ++second; }, &a, 0, false, "second");
    scheduler()->schedule([&](float) { ++stranger; }, &b, 0, false, "k");
    scheduler()->scheduleUpdate(&a, 0, false, [&](float) { ++update; });
    step();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(update, 1) << "per-frame callbacks ran before the timers";
    step(0.1f, 2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(update, 1);
    EXPECT_EQ(stranger, 3);
    EXPECT_FALSE(scheduler()->isUpdateScheduled(&a));

    // And scheduling again for that target from the same callback.
    int again = 0;
    scheduler()->schedule(
        [&](float) {
            // The running callback is removed here, yet the next line still reads what it
            // captured, so the scheduler must keep a callback alive until it returns. The new
            // timer on the same target is not caught by the removal before it.
            scheduler()->unscheduleAllForTarget(&c);
            scheduler()->schedule([&](float) { ++again; }, &c, 0, false, "again");
        },
        &c, 0, false, "start");
    step();
    EXPECT_EQ(again, 0);
    step();
    EXPECT_EQ(again, 1);
    EXPECT_FALSE(scheduler()->isScheduled("start", &c));
}

TEST_F(SchedulerTest, CallbacksScheduledDuringAStepStartWithTheNextStep) {
    std::vector<float> late;
    int updates = 0;
    bool added = false;
    scheduler()->schedule(
        [&](float) {
            // The adder itself runs in each step; the flag keeps it from scheduling late a second
            // time.
            if (added) return;
            added = true;
            scheduler()->schedule([&](float dt) { late.push_back(dt); }, &b, 0, false, "late");
            // Even priority -100 does not bring this into the running step, while isScheduled
            // already answers true for the new timer.
            scheduler()->scheduleUpdate(&b, -100, false, [&](float) { ++updates; });
            EXPECT_TRUE(scheduler()->isScheduled("late", &b));
        },
        &a, 0, false, "adder");
    step(0.1f);
    EXPECT_TRUE(late.empty());
    EXPECT_EQ(updates, 0);
    step(0.2f);
    EXPECT_EQ(late, (std::vector<float>{0.2f}));
    EXPECT_EQ(updates, 1);

    // Scheduled and unscheduled within one step: never runs.
    int ghost = 0;
    scheduler()->schedule(
        [&](float) {
            scheduler()->schedule([&](float) { ++ghost; }, &c, 0, false, "ghost");
            scheduler()->unschedule("ghost", &c);
            scheduler()->unschedule("adder2", &a);
        },
        &a, 0, false, "adder2");
    step();
    step();
    EXPECT_EQ(ghost, 0);
}

TEST_F(SchedulerTest, ACallbackDestroyingItsNodeIsSafe) {
    Node* node = Node::create();
    scene()->addChild(node);
    bool armed = false;
    int later = 0, stranger = 0;
    node->schedule(
        [node, &armed](float) {
            // The flag puts this off until the scene holds the last reference. The call then
            // destroys the node while one of its own callbacks runs, so nothing may touch the node
            // after it.
            if (armed) node->removeFromParent();
        },
        "leave");
    node->schedule([&](float) { ++later; }, "later");
    scheduler()->schedule([&](float) { ++stranger; }, &a, 0, false, "k");
    step();  // the pool's reference goes at the end of this step
    armed = true;
    step();  // the first callback frees the node
    EXPECT_EQ(later, 1) << "the freed node's other callback does not run";
    EXPECT_EQ(stranger, 2);
    EXPECT_EQ(scheduler()->timerCount(), 1u);
}

TEST_F(SchedulerTest, RunOnMainThreadFromAnotherThreadRunsAtTheNextStepInOrder) {
    // Order, not the budget, is tested here: a slow machine may not cut the step short.
    scheduler()->setMainThreadBudget(std::chrono::seconds(10));
    std::vector<int> order;
    std::thread::id mainId = std::this_thread::get_id();
    bool onMain = true;
    // The vector needs no lock: the worker only queues functions, they run inside step() on this
    // thread, and the worker is joined before the vector is read.
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i)
            scheduler()->runOnMainThread([&, i] {
                order.push_back(i);
                onMain = onMain && std::this_thread::get_id() == mainId;
            });
    });
    worker.join();
    EXPECT_TRUE(order.empty()) << "nothing runs before the step";
    step();
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], i);
    EXPECT_TRUE(onMain);

    // Queued from a queued function: the step after.
    int nested = 0;
    scheduler()->runOnMainThread([&] { scheduler()->runOnMainThread([&] { ++nested; }); });
    step();
    EXPECT_EQ(nested, 0);
    step();
    EXPECT_EQ(nested, 1);
}

TEST_F(SchedulerTest, RunOnMainThreadWhileTheMainThreadSteps) {
    // Many producers while the main thread keeps stepping; every function runs exactly once.
    std::mutex mutex;
    // Guarded by the mutex, since the workers write it. The counter ran needs no lock, because the
    // queued functions add to it on the main thread alone.
    int finished = 0;
    int ran = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&] {
            for (int i = 0; i < 250; ++i) scheduler()->runOnMainThread([&] { ++ran; });
            std::lock_guard<std::mutex> lock(mutex);
            ++finished;
        });
    // Both loops have an upper limit, so the test cannot hang. The lock is taken after step(), so
    // no worker waits for a whole step.
    for (int i = 0; i < 10000; ++i) {
        step();
        std::lock_guard<std::mutex> lock(mutex);
        if (finished == 4) break;
    }
    for (auto& worker : workers) worker.join();
    // The budget can leave functions queued after a step, so stepping goes on until the queue is
    // empty. Four workers times 250 make the 1000.
    for (int i = 0; i < 1000 && scheduler()->mainThreadQueueSize() > 0; ++i) step();
    EXPECT_EQ(ran, 1000);
}

TEST_F(SchedulerTest, MainThreadFunctionsRunWithinTheStepsBudgetAndTheRestWaitInOrder) {
    // A clock that the functions move on: each takes 3 ms.
    auto now = std::chrono::steady_clock::time_point();
    // The budget is measured with this clock, which stands still unless a queued function moves
    // it, so the speed of the machine does not matter.
    scheduler()->setMainThreadClock([&] { return now; });
    scheduler()->setMainThreadBudget(std::chrono::milliseconds(8));
    std::vector<int> order;
    for (int i = 0; i < 10; ++i) {
        scheduler()->runOnMainThread([&, i] {
            order.push_back(i);
            now += std::chrono::milliseconds(3);
        });
    }
    EXPECT_EQ(scheduler()->mainThreadQueueSize(), 10u);
    // 0, 3 and 6 ms are inside the budget; at 9 ms the step stops.
    std::vector<size_t> perStep;
    // The clock is not set back between steps, so each step has to measure from its own start:
    // they run 3, 3, 3 and the last 1.
    for (int i = 0; i < 4; ++i) {
        step();
        perStep.push_back(order.size());
    }
    EXPECT_EQ(perStep, (std::vector<size_t>{3, 6, 9, 10}));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], i);
    EXPECT_EQ(scheduler()->mainThreadQueueSize(), 0u);

    // One function longer than the whole budget still runs, one a step.
    order.clear();
    for (int i = 0; i < 2; ++i) {
        scheduler()->runOnMainThread([&, i] {
            order.push_back(i);
            now += std::chrono::milliseconds(50);
        });
    }
    // The first function of a step runs before any time is used; the second finds 50 ms spent and
    // waits.
    step();
    EXPECT_EQ(order.size(), 1u);
    step();
    EXPECT_EQ(order.size(), 2u);

    // The director's end runs what waits, whatever the budget, and restores the defaults.
    for (int i = 0; i < 5; ++i) {
        scheduler()->runOnMainThread([&] {
            order.push_back(0);
            now += std::chrono::milliseconds(50);
        });
    }
    // The five waiting functions move the clock by 250 ms, far over the budget of 8, yet all run
    // here: 2 + 5 = 7.
    Director::getInstance()->end();
    EXPECT_EQ(order.size(), 7u);
    EXPECT_EQ(Director::getInstance()->getScheduler()->getMainThreadBudget(), Scheduler::kDefaultMainThreadBudget);
}

// Removals leave the other entries' order alone, a target that lost its last entry forgets that it
// was paused (at once, between frames too), and many removals between frames stay bounded.
TEST_F(SchedulerTest, RemovalsKeepOrderAndForgetEmptiedTargetsAtOnce) {
    // The addresses of the elements are the targets, so the vector gets its full size first and
    // does not grow.
    std::vector<int> targets(400);
    for (int i = 0; i < 400; ++i)
        scheduler()->schedule(logger(std::to_string(i)), &targets[i], 0, false, "k");
    // The even targets go, which leaves 200; then 1, 5, 9 and so on, which leaves the 100 targets
    // 3, 7, 11 up to 399.
    for (int i = 0; i < 400; i += 2) scheduler()->unschedule("k", &targets[i]);
    for (int i = 1; i < 400; i += 4) scheduler()->unscheduleAllForTarget(&targets[i]);
    EXPECT_EQ(scheduler()->timerCount(), 100u);

    scheduler()->pauseTarget(&targets[3]);
    scheduler()->unschedule("k", &targets[3]);
    EXPECT_FALSE(scheduler()->isTargetPaused(&targets[3])) << "forgotten with its last entry";
    scheduler()->schedule(logger("again"), &targets[3], 0, false, "k");
    EXPECT_FALSE(scheduler()->isTargetPaused(&targets[3]));

    log.clear();
    scheduler()->update(0.1f);
    std::vector<std::string> expected;
    // Target 3 was removed and scheduled again, so it has lost its place at the front and comes
    // last.
    for (int i = 7; i < 400; i += 4) expected.push_back(std::to_string(i));
    expected.push_back("again");
    EXPECT_EQ(log, expected);
}
