/*
 * Runs the achievement, medal, activity score, affair and daily-activity logic against a server
 * whose answers are scripted per command. A test sets the reply first, then sends a command or
 * calls a controller, lets the answer arrive, and reads the controller's state, the parameters
 * sent, the notice shown or the calls made to the host. Replies can also be fed straight into a
 * controller, which tests the parsing without a request. The controllers are shared objects, so
 * steps within a test build on the state left by the steps before them.
 */
#include <gtest/gtest.h>

#include "Ext/HVRHostNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/NetResult.h"
#include "controller/HVRActivityController.h"
#include "quests/QuestsFixture.h"
#include "support/SessionFixture.h"

using json = nlohmann::json;

namespace {

class AchievementDailyTest : public QuestsFixture {
protected:
    // The login arrives as a JSON string on the notification centre, so it can be raised at a
    // chosen moment, before or after the achievement list is there.
    static void googleLogin() {
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(
            notice::kResponsed3rdPlatform,
            engine::String::create(R"({"msgId": "login_sucess_google", "userName": "n", "userId": "u"})"));
    }
    // Ten tasks' worth of daily data: d1 done `d1Times` times (5 points each), d2 twice (10 each).
    static json dailyReply(int d1Times, const json& boxes, int curReward = 0) {
        // Counters travel as text, as the parser expects to convert them. d9 is complete at 9 of 9
        // so that a hidden task wrongly counted would change the points.
        return {{"dailyQuest",
                 {{{"id", "d1"}, {"times", std::to_string(d1Times)}, {"totalTimes", "10"}},
                  {{"id", "d2"}, {"times", "2"}, {"totalTimes", "4"}},
                  {{"id", "d9"}, {"times", "9"}, {"totalTimes", "9"}}}},
                {"curReward", std::to_string(curReward)},
                {"rewardList", boxes}};
    }
    // One state per box, lowest threshold first: 0 is closed, 1 can be claimed, 2 is claimed.
    static std::vector<int> boxStates() {
        std::vector<int> states;
        for (const auto& [point, box] : HVRDailyActiveController::shared()->getBoxes()) states.push_back(box->state);
        return states;
    }
};

// --- achievements ---

TEST_F(AchievementDailyTest, SeriesHoldsTheLowerShowLevelAndAClaimedCandidateNeverReplacesAnUnclaimedOne) {
    // Both ids belong to series s1, and the first is read before the second, so the second is the
    // candidate that has to replace the held one or stay out. The first case lists a2 before a1 to
    // show that the show level decides and not the arrival.
    struct Case {
        const char* name;
        json first, second;
        const char* held;
    } cases[] = {
        {"both visible, unclaimed: the lower show level", {{"id", "a2"}, {"state", "0"}}, {{"id", "a1"}, {"state", "0"}},
         "a1"},
        {"a claimed candidate stays out", {{"id", "a1"}, {"state", "0"}}, {{"id", "a2"}, {"state", "2"}}, "a1"},
        {"an unclaimed candidate replaces a claimed one", {{"id", "a1"}, {"state", "2"}},
         {{"id", "a2"}, {"state", "0"}}, "a2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a fresh controller the achievement held from the case before would compete with
        // the new ones.
        HVRAchievementController::purgeData();
        achievements()->updateAchievement(records({c.first, c.second}));
        ASSERT_NE(achievements()->getAchievement("s1"), nullptr);
        EXPECT_EQ(achievements()->getAchievement("s1")->id, c.held);
    }
    // Progress at the target with state 0 makes it claimable; unknown ids and null ends are skipped.
    HVRAchievementController::purgeData();
    // b1 reaches its target with 5, so its state goes from the sent 0 to 1, and it is the one
    // reward counted below. "zz" is passed over and reading goes on, whereas the plain string
    // added next ends the reading, so the a1 behind it never arrives.
    engine::Array* list = records({{{"id", "b1"}, {"num", "5"}, {"state", "0"}}, {{"id", "zz"}}});
    list->addObject(engine::String::create("junk"));
    list->addObject(record({{"id", "a1"}}));
    achievements()->updateAchievement(list);
    EXPECT_EQ(achievements()->getAchievement("s2")->state, 1);
    EXPECT_EQ(achievements()->getRewardAchieve(), 1);
    EXPECT_EQ(achievements()->getAchievement("s1"), nullptr) << "the list ends at its first non-record";
    EXPECT_EQ(achievements()->getSeries().size(), 1u);
}

TEST_F(AchievementDailyTest, GoogleLoginReportsOnlyOnceTheListArrived) {
    achievements();  // made at the login, before any game-service answer
    googleLogin();
    EXPECT_TRUE(callsOf(takeHostCalls(), "submitScore").empty()) << "no list yet: the report waits";
    EXPECT_TRUE(achievements()->isReportPending());

    server.setReply("achieve.ls", {{"list", {{{"id", "a1"}, {"state", "2"}}, {{"id", "b1"}, {"state", "2"}}}}});
    sendAndSettle(new AchieveGetCommand());
    // Taken once and filtered twice, because taking the calls clears the record; the check for no
    // calls further down relies on that. Two claimed achievements give a single score report but
    // one unlock each.
    const std::vector<std::string> calls = takeHostCalls();
    EXPECT_EQ(callsOf(calls, "submitScore"), std::vector<std::string>{"submitScore|5"});
    EXPECT_EQ(callsOf(calls, "unlockAchievements"),
              (std::vector<std::string>{"unlockAchievements|GP_A1", "unlockAchievements|GP_B1"}));
    EXPECT_FALSE(achievements()->isReportPending());

    // Outside the global region the game service hears nothing.
    data()->publishRegion = "AppStore";
    achievements()->doOpenGooglePlay();
    achievements()->doOpenGooglePlayAchievement();
    achievements()->doWhenComplete("a1");
    EXPECT_TRUE(takeHostCalls().empty());
    // Back in the global region the same two calls reach the host, so the silence before came from
    // the region alone.
    data()->publishRegion = "market_global";
    achievements()->doOpenGooglePlay();
    achievements()->doOpenGooglePlayAchievement();
    EXPECT_EQ(takeHostCalls(), (std::vector<std::string>{"openLeaderBoards", "openAchievements"}));
}

TEST_F(AchievementDailyTest, MedalLevelFollowsTheHeldAchievementAndTheRewardReplySetsTheShownMedal) {
    // 502 is obtained from the start and 501 is not, which lets the test tell a medal the player
    // has from one that merely has a level.
    achievements()->initMedalInfo(records({{{"id", "502"}, {"level", "1"}}}));
    EXPECT_TRUE(achievements()->getMyMedal("502")->obtained);
    achievements()->updateAchievement(records({{{"id", "a1"}, {"num", "3"}, {"state", "0"}}}));
    // The medal levels are worked out from the held achievements, so this has to follow the
    // update. With a1 unclaimed 501 stands at level 2; claiming a1 below lifts it to 3 and makes
    // it obtained.
    achievements()->updateMyMedalInfo();
    EXPECT_EQ(achievements()->getMyMedal("501")->level, 2);
    EXPECT_FALSE(achievements()->getMyMedal("501")->obtained);

    server.setReply("achieve.reward", {{"reward", json::array()}, {"medal", "501"}});
    sendAndSettle(new AchieveGetRewardCommand("a1"));
    EXPECT_EQ(achievements()->getAchievement("s1")->state, 2);
    EXPECT_TRUE(achievements()->isClaimed("a1"));
    EXPECT_EQ(achievements()->getMyMedal("501")->level, 3);
    EXPECT_TRUE(achievements()->getMyMedal("501")->obtained);
    EXPECT_EQ(data()->medalId, "501");
    // 502 was obtained first, yet 501 leads, so the list does not follow the order in which medals
    // were won.
    EXPECT_EQ(achievements()->getMyMedalInfo(), (std::vector<std::string>{"501", "502"}));

    // A refusal shows its text and still takes "medal".
    server.setReply("achieve.reward", {{"errorCode", "E200002"}, {"medal", "502"}});
    sendAndSettle(new AchieveGetRewardCommand("a2"));
    EXPECT_EQ(shownNotice(), "Not yet");
    EXPECT_EQ(data()->medalId, "502");
    closeNotices();

    std::map<int, std::vector<float>> colours;
    achievements()->getMedalIconColor("501", colours);
    EXPECT_EQ(colours[1], (std::vector<float>{100, 50, 255, 100, 0, 0, 0, 0}));
    EXPECT_EQ(colours[2], (std::vector<float>{55, 35, 255, 100, 0, 0, 10, 0}));
    // The map still holds the colours of 501 here, so an empty result proves that an unknown medal
    // clears it and does not leave old entries behind.
    achievements()->getMedalIconColor("999", colours);
    EXPECT_TRUE(colours.empty());
}

TEST_F(AchievementDailyTest, ShownMedalChangesOnlyWhenTheServerSaysYes) {
    data()->medalId = "501";
    server.setReply("medal.save", {{"errorCode", "E100001"}});
    // The change waits for the answer: a refusal leaves 501 in place and shows the error text.
    achievements()->changePlayerMedalId("502");
    ASSERT_TRUE(waitFor("medal.save", 1));
    EXPECT_EQ(sentParams("medal.save").back(), json({{"medal", "502"}}));
    EXPECT_EQ(data()->medalId, "501");
    EXPECT_EQ(shownNotice(), "Something went wrong");
    closeNotices();
    server.setReply("medal.save", json::object());
    achievements()->changePlayerMedalId("502");
    ASSERT_TRUE(waitFor("medal.save", 2));
    // The accepting reply is an empty object, so the new id comes from the request and not from
    // the answer.
    EXPECT_EQ(data()->medalId, "502");
}

TEST_F(AchievementDailyTest, FirstOpenSendsTheFindOnce) {
    server.setReply("achieve.find", json::object());
    achievements()->firstOpenPopup();
    // The second call comes before the test has waited for an answer, so the first call itself
    // must block the repeat.
    achievements()->firstOpenPopup();
    ASSERT_TRUE(waitFor("achieve.find", 1));
    EXPECT_EQ(framesOf("achieve.find").size(), 1u);
}

// --- the activity score and the affairs ---

TEST_F(AchievementDailyTest, ScoreLoginErrorsReachTheFailCallbackAsServerErrors) {
    // Each case must reach exactly one of the two callbacks, with one code; the empty vector
    // stands for the callback that stays quiet.
    struct Case {
        json reply;
        std::vector<int> success, fail;
    } cases[] = {
        {{{"errorCode", "E100001"}}, {}, {NetResult::kServerError}},
        {{{"scoreAct", {{"id", "57000"}}}}, {NetResult::kSuccess}, {}},
    };
    for (const Case& c : cases) {
        server.setReply("score.login", c.reply);
        // Each recorder starts with the reference from new, which the release at the end of the
        // loop gives back. They must live until the codes have been compared.
        auto* success = new ResultRecorder();
        auto* fail = new ResultRecorder();
        auto* command = new ActivityEventCommand();
        command->setSuccessCallback(success->callback());
        command->setFailCallback(fail->callback());
        sendAndSettle(command);
        EXPECT_EQ(success->codes, c.success);
        EXPECT_EQ(fail->codes, c.fail);
        success->release();
        fail->release();
        closeNotices();
    }
    // Set by the second case, whose reply carries "scoreAct"; the refused login before it has no
    // event to store.
    EXPECT_EQ(HVRActivityController::getInstance()->currentEvent.id, "57000");
}

TEST_F(AchievementDailyTest, AffairRewardForTheLocalAffairResetsPeopleBeforeTheRemoval) {
    HVRAffairsController* affairs = HVRAffairsController::getInstance();
    // A value other than 0 is needed, or the reset by the reward for affair "0" could not be seen.
    affairs->setPeople(7);
    server.setReply("affair.reward", {{"reward", json::array()}});
    sendAndSettle(new AffairRewardCommand("0", 1));
    EXPECT_EQ(affairs->people, 0);
    EXPECT_EQ(sentParams("affair.reward").back(), json({{"uid", "0"}}));

    affairs->setPeople(4);
    // The server sends milliseconds as text and the controller keeps seconds: 1700007200000
    // becomes 1700007200.
    server.setReply("affair.refresh", {{"errorCode", "E100001"}, {"time", "1700007200000"}});
    // Just the second argument travels, as "type", and the same number is the key for the refresh
    // time.
    sendAndSettle(new AffairRefreshCommand(1, 2));
    EXPECT_EQ(affairs->getRefreshTime(2), 1700007200) << "an error still takes the refresh time";
    EXPECT_EQ(sentParams("affair.refresh").back(), json({{"type", 2}}));
    closeNotices();
}

// --- the daily activity ---

TEST_F(AchievementDailyTest, BoxesOpenOneAtATimeAndARefusedClaimReopensItsBox) {
    daily()->setDailyActiveOpenFlag(1);
    // d1 5 x 5 + d2 2 x 10 = 45 points; the hidden task adds none.
    server.setReply("daily.quest.ls", dailyReply(5, {{{"point", "20"}}, {{"point", "40"}}, {{"point", "60"}},
                                                    {{"point", "0"}}, {{"point", "abc"}}}));
    daily()->getDataFormServer();
    ASSERT_TRUE(waitFor("daily.quest.ls", 1));
    EXPECT_TRUE(daily()->getHasInit());
    EXPECT_EQ(daily()->getActivePoints(), 45);
    EXPECT_EQ(boxStates(), (std::vector<int>{1, 0, 0})) << "zero and non-numeric points are skipped";
    // The total is the highest valid threshold, not the sum of the three, which would be 120.
    EXPECT_EQ(daily()->getTotalPoint(), 60);
    EXPECT_TRUE(daily()->canGetReward());

    // Starting from 0 shows that a claim does not take the count below zero.
    data()->playerInfo.allianceInfo.allianceActiveRewardNum = 0;
    server.setReply("daily.quest.reward", {{"award", json::array()}});
    // Claiming 20 marks it 2 and opens the next box: 45 points cover 40, which becomes 1, but not
    // 60, which stays 0.
    daily()->getBoxReward("20");
    ASSERT_TRUE(waitFor("daily.quest.reward", 1));
    EXPECT_EQ(boxStates(), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(data()->playerInfo.allianceInfo.allianceActiveRewardNum, 0) << "the count stays at 0";

    server.setReply("daily.quest.reward", {{"errorCode", "E100001"}});
    daily()->getBoxReward("40");
    // The box is marked as claimed as soon as the request goes out, before the answer, so a second
    // click finds nothing to claim. The refusal has to undo this, or the reward would be lost to
    // the player.
    EXPECT_EQ(boxStates(), (std::vector<int>{2, 2, 0}));
    ASSERT_TRUE(waitFor("daily.quest.reward", 2));
    EXPECT_EQ(boxStates(), (std::vector<int>{2, 1, 0})) << "a refusal makes the box claimable again";
    EXPECT_EQ(shownNotice(), "Something went wrong");
    closeNotices();
    daily()->getBoxReward("55");
    EXPECT_EQ(boxStates(), (std::vector<int>{2, 1, 0})) << "an unknown threshold is ignored";

    // The day's end: counters, points and boxes back to zero.
    const double tomorrow = daily()->getTomorrowTime();
    // With the points at 0 no threshold is reached, so claimed boxes close too. The next day's end
    // moves on by 86400 seconds, one day.
    daily()->resetAllData();
    EXPECT_EQ(daily()->getActivePoints(), 0);
    EXPECT_EQ(boxStates(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(daily()->getTomorrowTime(), tomorrow + 86400);
    for (const auto& [id, task] : daily()->getItems()) {
        EXPECT_EQ(task.times, 0) << id;
        EXPECT_FALSE(task.hasCom) << id;
    }
}

TEST_F(AchievementDailyTest, DisplayOrderPutsTheNewLevelsTasksFirstUntilTheViewTakesTheMark) {
    daily()->setDailyActiveOpenFlag(1);
    daily()->init(makeReply(dailyReply(1, json::array())));
    EXPECT_EQ(daily()->getTotalPoint(), 0);
    mainLevel(3);
    // By ratio: d2 (2/4) before d1 (1/10); d3 locked last; d9 hidden.
    EXPECT_EQ(daily()->getSortItemArr(), (std::vector<std::string>{"d2", "d1", "d3"}));
    EXPECT_TRUE(daily()->getItem("d3")->locked);

    daily()->setHasUnlockItem(true);
    // d2 now stands at 0 of 4 and d1 at 1 of 10, so the ratio alone would put d1 first. If d2
    // still leads, the unlock mark has put it there.
    daily()->updateItemInfo("d2", record({{"times", "0"}}), false);
    const std::vector<std::string> counted = daily()->getSortItemArr();  // the sign-in dialog's count
    EXPECT_EQ(counted.size(), 3u);
    // Reading the order with getSortItemArr leaves the mark in place, while takeSortItemArr uses
    // it up. The next plain read therefore falls back to the ratio and clears isNew on d2.
    EXPECT_EQ(daily()->takeSortItemArr(), (std::vector<std::string>{"d2", "d1", "d3"}))
        << "the level-3 task first, even after a count";
    EXPECT_TRUE(daily()->getItem("d2")->isNew);
    EXPECT_EQ(daily()->getSortItemArr(), (std::vector<std::string>{"d1", "d2", "d3"}));
    EXPECT_FALSE(daily()->getItem("d2")->isNew);

    // Non-numeric or negative counters read as 0; totalTimes 0 gives ratio 0.
    daily()->updateItemInfo("d1", record({{"times", "x"}, {"totalTimes", "0"}, {"num", "-4"}}), false);
    EXPECT_EQ(daily()->getItem("d1")->times, 0);
    EXPECT_EQ(daily()->getItem("d1")->num, 0);
    daily()->updateItemInfo("nope", record({{"times", "1"}}), false);
    EXPECT_EQ(daily()->getItem("nope"), nullptr) << "an id outside the database stays out";
}

TEST_F(AchievementDailyTest, ClosedFeatureSendsNothingAndReportsNothing) {
    daily()->setDailyActiveOpenFlag(0);
    daily()->getDataFormServer();
    // The data would give 45 points against a box at 20, so a claimable reward would exist if the
    // feature were open; the closed flag must win over it.
    daily()->init(makeReply(dailyReply(5, {{{"point", "20"}}})));
    pumpFrames(3);
    EXPECT_TRUE(framesOf("daily.quest.ls").empty());
    EXPECT_FALSE(daily()->canGetReward());
    EXPECT_FALSE(daily()->needShow());
}

}  // namespace
