/*
 * Checks the once-a-second tick of the game controller, which walks the time stamps in the global
 * data and tells the observers of each stamp's type how many seconds are left. A stamp counts down
 * to 0 and finishes on the tick after that, which removes it together with the observers that had
 * a finish callback. The tests put stamps into the map, move the device clock and the director
 * together, and compare one shared log with the expected order of calls. Later tests let callbacks
 * change observers, stamps or the whole data during a walk.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controller/HVRGameController.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr int kDay = 86400;

// An observer that writes "name:seconds" and "name:done" into a shared log, then runs its hooks.
struct Watcher : Ref {
    Watcher(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void onTick(Ref* object, int left) {
        log.push_back(name + ":" + std::to_string(left));
        lastTickObject = object;
        if (tickHook) tickHook();
    }
    void onFinish(Ref* object) {
        log.push_back(name + ":done");
        lastFinishObject = object;
        if (finishHook) finishHook();
    }

    std::vector<std::string>& log;
    std::string name;
    std::function<void()> tickHook;
    std::function<void()> finishHook;
    Ref* lastTickObject = nullptr;
    Ref* lastFinishObject = nullptr;
};

class GameTickTest : public EngineTest {
protected:
    // The data is rebuilt and the time set before the controller is made, because its tick starts
    // with its creation. The world time is 01:00 on day 10, far from midnight.
    void SetUp() override {
        EngineTest::SetUp();
        HVRGameController::purgeData();
        HVRGlobalData::purgeData();
        HVRClock::setDeviceTime(1'000'000);
        setWorldTime(10 * kDay + 3600);
        game = HVRGameController::getInstance();
    }
    void TearDown() override {
        EngineTest::TearDown();
        HVRClock::useSystemClock();
    }

    static void setWorldTime(int seconds) { HVRGlobalData::shared()->setWorldTime(seconds, 0); }
    static int now() { return HVRGlobalData::shared()->getWorldTime(); }
    static std::map<int, TimeStamp>& stamps() { return HVRGlobalData::shared()->timeStamps; }
    // One second of device clock and of director time: one tick.
    void tick(int seconds = 1) {
        for (int i = 0; i < seconds; ++i) {
            HVRClock::advanceDeviceTime(1);
            step(1.0f);
        }
    }
    // Without a finish selector the observer is tick-only: it outlives the stamps it watches.
    void watchTicks(TimeStampType type, Watcher& watcher, Ref* object = nullptr) {
        game->addTimeObserver(type, &watcher, timetick_selector(Watcher::onTick), nullptr, object, nullptr);
    }
    void watchBoth(TimeStampType type, Watcher& watcher, Ref* finishObject = nullptr) {
        game->addTimeObserver(type, &watcher, timetick_selector(Watcher::onTick),
                              timefinish_selector(Watcher::onFinish), nullptr, finishObject);
    }
    // The swap leaves the log empty, so each check covers just the ticks since the last one.
    std::vector<std::string> takeLog() {
        std::vector<std::string> taken;
        taken.swap(log);
        return taken;
    }

    HVRGameController* game = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(GameTickTest, ObserversHearTheSecondsLeftInOrderAndFinishOnceWhenTheStampRunsOut) {
    Watcher a(log, "a"), b(log, "b"), c(log, "c"), other(log, "other");
    Ref* tickObject = String::create("tick object");
    Ref* finishObject = String::create("finish object");
    watchBoth(7, a, finishObject);
    watchTicks(7, b, tickObject);
    watchBoth(7, c);
    watchBoth(8, other);
    // The key in the map and the type are separate: key 3 names the stamp, type 7 chooses who
    // hears of it. The watcher of type 8 therefore stays silent.
    stamps()[3] = TimeStamp{7, now() + 2};

    tick();
    EXPECT_EQ(takeLog(), (Log{"a:1", "b:1", "c:1"}));
    EXPECT_EQ(b.lastTickObject, tickObject);
    tick();  // the end itself ticks with 0 left
    EXPECT_EQ(takeLog(), (Log{"a:0", "b:0", "c:0"}));
    tick();
    EXPECT_EQ(takeLog(), (Log{"a:done", "c:done"}));
    EXPECT_EQ(a.lastFinishObject, finishObject);
    EXPECT_EQ(stamps().count(3), 0u);
    // Finish observers are one-shot; the tick-only one stays.
    EXPECT_FALSE(game->timeObserverExisted(7, &a));
    EXPECT_TRUE(game->timeObserverExisted(7, &b));
    EXPECT_FALSE(game->timeObserverExisted(7, &c));
    // What remains is b on type 7 and other on type 8.
    EXPECT_EQ(game->timeObserverCount(), 2);
    tick();
    EXPECT_TRUE(log.empty());
}

TEST_F(GameTickTest, AnEmptyStampIsDroppedWithoutACall) {
    Watcher a(log, "a");
    watchBoth(7, a);
    // An end of zero or below means no stamp at all, so it is removed without a finish call, and
    // the observer keeps waiting for a real one.
    stamps()[1] = TimeStamp{7, 0};
    stamps()[2] = TimeStamp{7, -5};
    tick();
    EXPECT_TRUE(stamps().empty());
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(game->timeObserverExisted(7, &a));
}

TEST_F(GameTickTest, ObserversWithoutTargetOrFinishCallbackAreSkippedAndStay) {
    Watcher tickOnly(log, "tickOnly");
    watchTicks(7, tickOnly);
    // An entry without a target is accepted and counted, but the walk has to pass over it.
    game->addTimeObserver(7, nullptr, timetick_selector(Watcher::onTick), timefinish_selector(Watcher::onFinish),
                          nullptr, nullptr);
    // A stamp that ends now is already past at the first tick (-1 left), so it goes straight to
    // finishing.
    stamps()[1] = TimeStamp{7, now()};
    tick();
    tick();
    EXPECT_EQ(takeLog(), (Log{}));
    EXPECT_EQ(game->timeObserverCount(), 2);
    EXPECT_TRUE(stamps().empty());
}

TEST_F(GameTickTest, ThePermanentStampTellsItsObserversEverySecond) {
    Watcher every(log, "every");
    watchTicks(TIME_STAMP_EVERY_SECOND, every);
    stamps()[0] = TimeStamp{TIME_STAMP_EVERY_SECOND, 2147483646};
    for (int i = 0; i < 5; ++i) tick();
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log.back(), "every:" + std::to_string(2147483646 - now()));
    EXPECT_EQ(stamps().count(0), 1u);
}

TEST_F(GameTickTest, TheTickRunsEverySecondFromTheControllersCreation) {
    Watcher every(log, "every");
    watchTicks(TIME_STAMP_EVERY_SECOND, every);
    stamps()[0] = TimeStamp{TIME_STAMP_EVERY_SECOND, 2147483646};
    // The step moves the director alone, and the clock stands still. Two halves make one tick, and
    // a two-second frame makes two more, three in total.
    step(0.5f);
    EXPECT_TRUE(log.empty());
    step(0.5f);
    EXPECT_EQ(log.size(), 1u);
    step(2.0f);  // a long frame catches up
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(GameTickTest, ATargetObservesATypeOnce) {
    Watcher a(log, "a");
    watchTicks(TIME_STAMP_END_OF_DAY, a);
    watchBoth(TIME_STAMP_END_OF_DAY, a);  // ignored: the first registration stays
    watchBoth(7, a);
    EXPECT_EQ(game->timeObserverCount(), 2);
    stamps()[1] = TimeStamp{TIME_STAMP_END_OF_DAY, now() + 1};
    // The first tick reports 0 and the second finishes the stamp. Had the second registration
    // replaced the first, "a:done" would follow and the observer would be gone.
    tick(2);
    EXPECT_EQ(takeLog(), (Log{"a:0"}));  // tick-only: no finish, and it stays
    EXPECT_TRUE(game->timeObserverExisted(TIME_STAMP_END_OF_DAY, &a));

    game->removeTimeObserver(TIME_STAMP_END_OF_DAY, &a);
    // Removing an observer that is no longer there has no effect, and the one for type 7 is left
    // alone.
    game->removeTimeObserver(TIME_STAMP_END_OF_DAY, &a);
    EXPECT_FALSE(game->timeObserverExisted(TIME_STAMP_END_OF_DAY, &a));
    EXPECT_TRUE(game->timeObserverExisted(7, &a));
    EXPECT_EQ(game->timeObserverCount(), 1);
}

TEST_F(GameTickTest, CallbacksMayChangeObserversDuringTheWalk) {
    Watcher a(log, "a"), b(log, "b"), late(log, "late"), self(log, "self");
    // Stamps are visited in key order, and the observers are looked up afresh for each stamp. A
    // removed observer is skipped at once, while an added one waits for the following stamp.
    stamps()[1] = TimeStamp{7, now() + 100};
    stamps()[2] = TimeStamp{7, now() + 200};
    watchTicks(7, self);
    watchTicks(7, a);
    watchTicks(7, b);
    // self leaves at its first call; a drops b and brings in late, once.
    self.tickHook = [&] { game->removeTimeObserver(7, &self); };
    bool first = true;
    a.tickHook = [&] {
        if (!first) return;
        first = false;
        game->removeTimeObserver(7, &b);
        watchTicks(7, late);
    };
    tick();
    // Stamp 1: self, a (b removed). Stamp 2 already sees late, added while stamp 1 was told.
    EXPECT_EQ(takeLog(), (Log{"self:99", "a:99", "a:199", "late:199"}));
    tick();
    EXPECT_EQ(takeLog(), (Log{"a:98", "late:98", "a:198", "late:198"}));
}

TEST_F(GameTickTest, CallbacksMayChangeStampsDuringTheWalk) {
    Watcher a(log, "a"), done(log, "done");
    // The first walk covers keys 1, 5 and 8 as they stood at its start: 5 has been erased and is
    // skipped, and 3 is not yet included. On the next tick stamp 3 reports 30 - 1 = 29.
    stamps()[1] = TimeStamp{7, now() + 10};
    stamps()[5] = TimeStamp{7, now() + 50};
    stamps()[8] = TimeStamp{9, now() + 1};
    watchTicks(7, a);
    watchBoth(9, done);
    // At stamp 1: stamp 5 goes and stamp 3 comes; both wait for the walk's next round.
    bool first = true;
    a.tickHook = [&] {
        if (!first) return;
        first = false;
        stamps().erase(5);
        stamps()[3] = TimeStamp{7, now() + 30};
    };
    // A finished stamp put in again by its own callback is kept, and the target may observe again.
    bool again = true;
    done.finishHook = [&] {
        if (!again) return;
        again = false;
        // The callback reuses the key of the stamp that is just finishing; a removal made after
        // the callback without another look would wipe the new entry.
        stamps()[8] = TimeStamp{9, now() + 5};
        watchBoth(9, done);
    };
    tick();
    EXPECT_EQ(takeLog(), (Log{"a:9", "done:0"}));
    EXPECT_EQ(stamps().count(5), 0u);
    tick();
    EXPECT_EQ(takeLog(), (Log{"a:8", "a:29", "done:done"}));
    ASSERT_EQ(stamps().count(8), 1u);
    EXPECT_EQ(stamps()[8].end, now() + 5);
    EXPECT_TRUE(game->timeObserverExisted(9, &done));
    tick();
    EXPECT_EQ(takeLog(), (Log{"a:7", "a:28", "done:4"}));
}

TEST_F(GameTickTest, ATickSurvivesCallbacksThatRebuildTheGameDataOrTickAgain) {
    Watcher a(log, "a"), c(log, "c");
    stamps()[1] = TimeStamp{7, now() + 10};
    stamps()[2] = TimeStamp{7, now() + 20};
    stamps()[3] = TimeStamp{8, now() + 5};
    watchTicks(7, a);
    watchTicks(8, c);
    // At stamp 1 the game data is made anew, holding only stamp 3 as it was: the walk goes on in the
    // new table, where stamp 2 is gone.
    const int started = now();
    bool first = true;
    a.tickHook = [&] {
        if (!first) return;
        first = false;
        // The world time lives in the data about to be purged, so it is read first and put back
        // afterwards.
        const int current = now();
        HVRGlobalData::purgeData();
        setWorldTime(current);
        stamps()[3] = TimeStamp{8, started + 5};
    };
    tick();
    EXPECT_EQ(takeLog(), (Log{"a:9", "c:4"}));
    EXPECT_EQ(stamps().size(), 1u);

    // A tick run from inside a callback walks on its own; the outer walk goes on after it.
    stamps()[1] = TimeStamp{7, now() + 10};
    stamps()[2] = TimeStamp{7, now() + 20};
    bool again = true;
    a.tickHook = [&] {
        // Without this guard the nested tick would call the hook again and never end.
        if (!again) return;
        again = false;
        game->onTime(0);
    };
    tick();
    // The first a:9 is the outer walk at stamp 1, the next three entries are the whole nested
    // walk, and the last two are the outer walk going on with stamps 2 and 3.
    EXPECT_EQ(takeLog(), (Log{"a:9", "a:9", "a:19", "c:3", "a:19", "c:3"}));
    // Stamps added during a walk wait for the next one, however they are added.
    a.tickHook = [&] { HVRGlobalData::shared()->timeStamps[9] = TimeStamp{8, now() + 1}; };
    tick();
    EXPECT_EQ(takeLog(), (Log{"a:8", "a:18", "c:2"}));
    a.tickHook = nullptr;
    tick();
    // Two stamps of type 8 report here: key 3 with 1 second left and key 9, added during the
    // previous walk, with 0.
    EXPECT_EQ(takeLog(), (Log{"a:7", "a:17", "c:1", "c:0"}));
}

TEST_F(GameTickTest, TheEndOfTheDayResetsTheDailyValuesAndWatchesTheNextDay) {
    // The last second of day 12, 23:59:59. Starting one second earlier, the first tick reports 0
    // and the second is already the new day.
    const int dayEnd = 12 * kDay + (kDay - 1);
    setWorldTime(dayEnd - 1);
    HVRGlobalData* data = HVRGlobalData::shared();
    data->generalConfig.freeRecruitDaily = 3;
    data->generalConfig.singleRndGenFreeNum = 0;
    data->feedCount = 7;
    Watcher clock(log, "clock");
    watchTicks(TIME_STAMP_END_OF_DAY, clock);

    game->addMidnightObserver(0);
    ASSERT_EQ(stamps().count(1), 1u);
    EXPECT_EQ(stamps()[1].type, TIME_STAMP_END_OF_DAY);
    EXPECT_EQ(stamps()[1].end, dayEnd);
    EXPECT_TRUE(game->timeObserverExisted(TIME_STAMP_END_OF_DAY, game));

    tick();  // 23:59:59
    EXPECT_EQ(takeLog(), (Log{"clock:0"}));
    EXPECT_EQ(data->feedCount, 7);
    tick();  // midnight
    // The free count is refilled from the configured daily number, 3, and not just set to a
    // constant.
    EXPECT_EQ(data->generalConfig.singleRndGenFreeNum, 3);
    EXPECT_EQ(data->feedCount, 0);
    EXPECT_EQ(stamps().count(1), 0u);
    EXPECT_FALSE(game->timeObserverExisted(TIME_STAMP_END_OF_DAY, game));
    EXPECT_TRUE(game->timeObserverExisted(TIME_STAMP_END_OF_DAY, &clock));

    // The next midnight is not watched at once; the stamp comes back with the third second after
    // the reset.
    tick(2);
    EXPECT_EQ(stamps().count(1), 0u);
    tick();  // 3 s after the reset
    ASSERT_EQ(stamps().count(1), 1u);
    EXPECT_EQ(stamps()[1].end, dayEnd + kDay);
    EXPECT_TRUE(game->timeObserverExisted(TIME_STAMP_END_OF_DAY, game));
    takeLog();
    tick();
    // By now it is five seconds past the old end, so 86400 - 5 = 86395 seconds are left.
    EXPECT_EQ(takeLog(), (Log{"clock:" + std::to_string(dayEnd + kDay - now())}));
}

TEST_F(GameTickTest, TheMidnightStampReplacesAnEarlierOne) {
    // The midnight stamp has the fixed key 1, so the stale end 42 is overwritten, and a repeated
    // call adds no second observer.
    stamps()[1] = TimeStamp{TIME_STAMP_END_OF_DAY, 42};
    game->addMidnightObserver(0);
    game->addMidnightObserver(0);
    EXPECT_EQ(stamps()[1].end, 10 * kDay + kDay - 1);
    EXPECT_EQ(game->timeObserverCount(), 1);
}

}  // namespace
