/*
 * Feeds hand-made server answers straight into the task and Christmas controllers and checks the
 * state they keep and the notifications they post. Task definitions come from the database first,
 * and later answers lay states and times over them, so an id the database lacks is passed over.
 * Both controllers are shared instances, and the phase and timer checks depend on the world clock
 * as well as on the data. Times are written through ms() in the answers and read back in seconds.
 */
#include <string>
#include <vector>

#include "Ext/HVREventNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "events/EventsFixture.h"

using namespace engine;
using json = nlohmann::json;

namespace {

class TasksAndChristmasTest : public EventsFixture {
protected:
    static HVRCompTimeForPlayController* tasks() { return HVRCompTimeForPlayController::getInstance(); }
    static ChristmasActController* christmas() { return ChristmasActController::getInstance(); }
};

TEST_F(TasksAndChristmasTest, TaskDefinitionsComeFromTheDatabase) {
    const _CompTimeForPlayInfo* activity = tasks()->getCompTimeForPlayInfo("7001");
    ASSERT_NE(activity, nullptr);
    EXPECT_EQ(activity->taskIds, (std::vector<std::string>{"70011", "70012", "70017"}));
    EXPECT_EQ(activity->activity_icon, "ai");
    const _taskInfo* first = tasks()->getCompTimeForPlayTaskInfoById("70011");
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->rewards.size(), 1u) << "a part without \";\" is skipped";
    EXPECT_EQ(first->rewards[0].itemId, "200001");
    EXPECT_EQ(first->rewards[0].count, 5);
    EXPECT_EQ(first->para2Value, 10);
    EXPECT_EQ(tasks()->getCompTimeForPlayTaskInfoById("70017")->index, 7);
    EXPECT_EQ(tasks()->getActIdByTaskId("70021"), "7002");
    EXPECT_EQ(tasks()->getActIdByTaskId("99999"), "");
    // The definitions alone do not count as data: the request stays needed until onActInfo has run
    // for the activity, as the next test shows.
    EXPECT_TRUE(tasks()->isNeedRequestData("7001"));

    // The fraction is cut off, not rounded, so 1234.9 reads "1234".
    data()->playerInfo.armyPower = 1234.9;
    EXPECT_EQ(tasks()->getParaValue("70012"), "1234");
    EXPECT_EQ(tasks()->getParaValue("70017"), "");
    EXPECT_EQ(tasks()->getParaValue("nope"), "");
}

TEST_F(TasksAndChristmasTest, OnlyRunningUnfinishedTasksAreTimed) {
    posts.observe(notice::kCompTimeForPalyRefresh);
    struct Case {
        const char* task;
        const char* state;
        int64_t start;
        int64_t stop;
        bool timed;
    };
    // One task meets both conditions. The second is within its time but in state 5, and the third
    // has a fitting state but starts ten seconds from now.
    const Case cases[] = {
        {"70011", "1", kNow - 10, kNow + 10, true},
        {"70012", "5", kNow - 10, kNow + 10, false},  // claimed
        {"70017", "1", kNow + 10, kNow + 20, false},  // not started
    };
    json states = json::array();
    for (const Case& c : cases)
        states.push_back({{"taskId", c.task}, {"state", c.state}, {"startTime", ms(c.start)}, {"stopTime", ms(c.stop)}});
    // An id without a definition, and without times, sits in the same list. It must neither enter
    // the timer nor stop the other tasks from being taken.
    states.push_back({{"taskId", "unknown"}, {"state", "1"}});
    tasks()->onActInfo("7001", dict({{"retSrr", states}}));
    std::vector<std::string> expected;
    // The expected list keeps the order of the answer, and comparing vectors checks that order
    // too.
    for (const Case& c : cases)
        if (c.timed) expected.push_back(c.task);
    EXPECT_EQ(tasks()->getTaskTimer(), expected);
    EXPECT_FALSE(tasks()->isNeedRequestData("7001"));
    EXPECT_EQ(tasks()->getCompTimeForPlayTaskInfoById("70011")->stopTime, kNow + 10);
    EXPECT_EQ(posts.count(notice::kCompTimeForPalyRefresh), 1);

    tasks()->changeActInfo(dict({{"retSrr", json::array({{{"taskId", "70011"}, {"startTime", "-4"}}})}}));
    EXPECT_EQ(tasks()->getCompTimeForPlayTaskInfoById("70011")->startTime, 0) << "times of 0 or less read 0";
}

TEST_F(TasksAndChristmasTest, CompletedTaskPushSkipsUnknownTasksAndStillPosts) {
    posts.observe(notice::kCompTimeForPalyRefresh);
    posts.observe(notice::kExcitingEventsAdCellRefresh);
    // Both activities start without a reward to claim. Task 70021 belongs to 7002, so that flag
    // alone may turn true.
    tasks()->actRewardFlags = {{"7001", false}, {"7002", false}};
    // The unknown task comes first, so leaving the loop there instead of skipping it would lose
    // 70021. The posts are counted per push, not per entry.
    tasks()->pushTaskComplete(dict({{"pushTask7DayArr", json::array({{{"taskId", "nope"}, {"state", "3"}},
                                                                     {{"taskId", "70021"}, {"state", "3"}}})}}));
    EXPECT_EQ(tasks()->getCompTimeForPlayTaskInfoById("70021")->state, 3);
    EXPECT_EQ(tasks()->actRewardFlags, (std::vector<std::pair<std::string, bool>>{{"7001", false}, {"7002", true}}));
    EXPECT_TRUE(tasks()->isHaveRward());
    EXPECT_EQ(posts.count(notice::kCompTimeForPalyRefresh), 1);
    EXPECT_EQ(posts.count(notice::kExcitingEventsAdCellRefresh), 1);
}

TEST_F(TasksAndChristmasTest, ChristmasPhasesFollowTheWorldClock) {
    EXPECT_EQ(christmas()->checkActState(), 7) << "no phase times: every one reads 0";
    christmas()->endGetActTime(dict({{"entireStartPreviewTime", ms(kNow + 10)}, {"checkInStartTime", ms(kNow + 20)},
                                     {"snowBallStartPreviewTime", ms(kNow + 30)}, {"snowBallStartTime", ms(kNow + 40)},
                                     {"entireEndPreviewTime", ms(kNow + 50)}, {"checkInEndTime", ms(kNow + 60)}}));
    // Six times divide the clock into seven phases, and a phase begins at its exact second: +55 is
    // still 6, while +60, the end of the check-in, is already 7.
    const std::pair<int, int> cases[] = {{0, 1}, {15, 2}, {25, 3}, {35, 4}, {45, 5}, {55, 6}, {60, 7}};
    for (const auto& c : cases) {
        data()->setWorldTime(kNow + c.first, 0);
        EXPECT_EQ(christmas()->checkActState(), c.second) << "+" << c.first;
    }
    // The start is that of the check-in at +20, not that of the preview at +10.
    EXPECT_EQ(christmas()->getStartTime(), kNow + 20);
}

TEST_F(TasksAndChristmasTest, ChristmasClaimsAndSocksHistory) {
    posts.observe(notice::kChristmasLoginRdEnd);
    christmas()->endGetLogin14RD(dict({{"day", "15"}}));
    EXPECT_EQ(christmas()->loginCurrentDay, 14);
    EXPECT_EQ(christmas()->loginIsValid, 1);
    // Day 15 is kept as 14, and the post carries the kept number as text, not the one received.
    EXPECT_EQ(posts.objectsOf(notice::kChristmasLoginRdEnd), std::vector<std::string>{"14"});

    // Each message is added with a "|" in front. An answer without "msg" adds nothing, not even
    // the bar.
    christmas()->pushSocksMsg(dict({{"msg", "m1"}}));
    christmas()->pushSocksMsg(dict({{"msg", "m2"}}));
    christmas()->pushSocksMsg(dict({{"other", "m3"}}));
    EXPECT_EQ(christmas()->sockHistory, "|m1|m2");
    christmas()->endGetExchangeData(dict({{"history", "h1|h2"}}), 0);
    // The messages run from n0 to n149. Keeping the last 100 drops n0 to n49, so the text begins
    // with "|n50", and one bar per message gives 100 bars.
    for (int i = 0; i < 150; ++i) christmas()->pushSocksMsg(dict({{"msg", "n" + std::to_string(i)}}));
    const std::string& history = christmas()->sockHistory;
    EXPECT_EQ(std::count(history.begin(), history.end(), '|'), 100) << "the last 100 messages stay";
    EXPECT_EQ(history.substr(0, 4), "|n50");
    EXPECT_EQ(history.substr(history.size() - 5), "|n149");

    posts.observe(notice::kCityResourcesUpdate);
    christmas()->endGetSnowActData(dict({{"maxThrowCount", "5"}, {"expArr", json::array({"1", "2", "3"})}}));
    EXPECT_EQ(posts.count(notice::kCityResourcesUpdate), 0);
    EXPECT_EQ(christmas()->maxThrowCount, 5);
    // The values fill the five places from the back: the first goes to index 4, the second to 3,
    // the third to 2, and the places without a value stay 0.
    EXPECT_EQ(christmas()->expArr, (std::array<int, 5>{0, 0, 3, 2, 1}));
}

}  // namespace
