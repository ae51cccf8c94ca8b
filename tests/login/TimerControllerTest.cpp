#include <gtest/gtest.h>

#include <vector>

#include "controller/HVRTimerController.h"
#include "model/HVRClock.h"
#include "scene/world/HVRWorldController.h"
#include "support/EngineTest.h"
#include "support/LocalTables.h"

namespace {

class TimerControllerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        HVRClock::setDeviceTime(1700000000);
        world()->resetTime(static_cast<double>(HVRClock::deviceMilliseconds()));
        world()->activityTable.clear();
        HVRTimerController::getInstance()->setAnnouncer([this](double end, const std::string& text) {
            ends.push_back(end);
            texts.push_back(text);
        });
    }
    void TearDown() override {
        world()->activityTable.clear();
        EngineTest::TearDown();
        HVRClock::useSystemClock();
    }
    static HVRWorldController* world() { return HVRWorldController::getInstance(); }
    // Sets the activity to end `secondsLeft` (plus a fraction) from now.
    void watch(WorldActivityType type, WorldActivityState state, double secondsLeft) {
        world()->activityTable[type] = {state, world()->getTime() + secondsLeft * 1000};
    }
    // One second of device time and one scheduler tick.
    void tick(int seconds = 1) {
        HVRClock::advanceDeviceTime(seconds);
        step(static_cast<float>(seconds), 1);
    }
    std::vector<double> ends;
    std::vector<std::string> texts;
};

TEST_F(TimerControllerTest, AnnouncesOnceWhenTheFifteenMinuteMarkIsReached) {
    watch(WORLD_ACT_THRONE, WORLD_ACTIVITY_OPEN, 902.5);
    tick();  // 901 s left
    EXPECT_TRUE(ends.empty());
    tick();  // 900 s
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_DOUBLE_EQ(ends[0], world()->getTime() + 59000);
    tick();
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(TimerControllerTest, SkippedTicksStillAnnounceTheLatestCrossing) {
    watch(WORLD_ACT_THRONE, WORLD_ACTIVITY_OPEN, 905.5);
    tick();  // 904 s
    tick(310);  // 594 s: the 10-minute mark was passed between ticks
    EXPECT_EQ(ends.size(), 1u);
    tick(300);  // 294 s
    EXPECT_EQ(ends.size(), 2u);
    tick(240);  // 54 s: the last minute
    EXPECT_EQ(ends.size(), 3u);
    tick(10);
    EXPECT_EQ(ends.size(), 3u);
}

TEST_F(TimerControllerTest, OnlyOpenActivitiesAreWatched) {
    watch(WORLD_ACT_KING_BUILD_1, WORLD_ACTIVITY_NOT_OPEN, 900.5);
    tick();
    EXPECT_TRUE(ends.empty());
    watch(WORLD_ACT_KING_BUILD_2, WORLD_ACTIVITY_OPEN, 601.5);
    tick();  // type 8 names three activities
    EXPECT_EQ(ends.size(), 3u);
}

TEST_F(TimerControllerTest, SystemNoticesOnlyWhenTheFightRuns) {
    HVRTimerController* timer = HVRTimerController::getInstance();
    timer->showSystemNotice(21, WORLD_ACTIVITY_OPEN);
    timer->showSystemNotice(WORLD_ACTIVITY_OPEN);
    EXPECT_TRUE(ends.empty());
    timer->showSystemNotice(25, WORLD_ACTIVITY_RUNNING);
    timer->showSystemNotice(WORLD_ACTIVITY_RUNNING);
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(TimerControllerTest, AnnouncementsFillThePlaceholdersFromOne) {
    loadLocalTables("110003={1} begins in {2} min{0}\n110004={1} begins in {2} s{0}\n110505={1} has begun{0}\n"
                    "77003001=Siege\n77003002=Duel\n77003003=Raid\n77003004=Hunt\n",
                    nullptr);
    struct Case {
        WorldActivityType type;
        double secondsLeft;
        std::vector<std::string> texts;
    } const cases[] = {
        {WORLD_ACT_THRONE, 900.5, {"15 begins in {2} min"}},
        {WORLD_ACT_KING_BUILD_1, 600.5, {"Siege begins in 10 min"}},
        {WORLD_ACT_KING_BUILD_2, 59.5, {"Duel begins in 59 s", "Raid begins in 59 s", "Hunt begins in 59 s"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        world()->activityTable.clear();
        texts.clear();
        watch(c.type, WORLD_ACTIVITY_OPEN, c.secondsLeft + 1);
        tick();
        EXPECT_EQ(texts, c.texts);
    }
    texts.clear();
    HVRTimerController::getInstance()->showSystemNotice(22, WORLD_ACTIVITY_RUNNING);
    EXPECT_EQ(texts, std::vector<std::string>{"Duel has begun"});
}

}  // namespace
