#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRScreenNotifications.h"
#include "command/FriendCommands.h"
#include "command/NetResult.h"
#include "command/RewardCommands.h"
#include "events/EventRoadFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

class EventCommandsRoadTest : public EventRoadFixture {
protected:
    void SetUp() override {
        EventRoadFixture::SetUp();
        data()->resources.silver = 1000;
        data()->resources.chip = 50;
        data()->resources.diamond = 20;
        data()->playerInfo.setGold(1000, false);
    }
    // A command with one recorder as its success and another as its fail callback.
    struct Called {
        ResultRecorder* success = new ResultRecorder();
        ResultRecorder* fail = new ResultRecorder();
        ~Called() {
            success->release();
            fail->release();
        }
        CommandBase* on(CommandBase* command) const {
            command->setSuccessCallback(success->callback());
            command->setFailCallback(fail->callback());
            return command;
        }
    };
};

TEST_F(EventCommandsRoadTest, PortRepliesReachTheControllerAndOnlyTheTwoInfoRequestsShowTheirErrors) {
    struct Case {
        const char* label;
        std::function<CommandBase*()> make;
        bool error;
        std::vector<std::string> handed;  ///< the controller's operations, in order
        int argument;                     ///< the last one's argument
        const char* hint;                 ///< the hint card shown, "" for none
    };
    const Case cases[] = {
        {"online.info", [] { return new TimeExchangeInitCommand(3); }, false, {"endGetExchangeData"}, 3, ""},
        {"online.info", [] { return new TimeExchangeInitCommand(3); }, true, {}, 0, "Something went wrong"},
        {"online.reward", [] { return new TimeExchangeCommand(2, 600); }, true, {"endExchange"}, 0, ""},
        {"signIn.info", [] { return new DailyRewardInitCommand(); }, false, {"endGetDailyRwdData"}, 0, ""},
        {"signIn.info", [] { return new DailyRewardInitCommand(); }, true, {}, 0, "Something went wrong"},
        {"signIn.reward", [] { return new DailyRewardCheckInCommand(true, 3, 4, 3); }, false, {"endGetCheckInRwd"}, 1,
         ""},
        {"signIn.reward", [] { return new DailyRewardCheckInCommand(false, 3, 4, 3); }, true, {"endGetCheckInRwd"}, 0,
         ""},
        {"nextday.reward", [] { return new NextDayRwdCommand(); }, true, {"endNextDayRwd"}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + (c.error ? " error" : " reply"));
        PortActController::purgeData();
        removeHintCards();
        ASSERT_TRUE(server.useScriptedError(c.label, c.error) || !c.error);
        sendAndSettle(c.make());
        server.useScriptedError(c.label, false);
        EXPECT_EQ(portOperations(), c.handed);
        if (!c.handed.empty()) {
            const auto& last = port()->handedReplies.back();
            EXPECT_EQ(last.argument, c.argument);
            EXPECT_EQ(HVRDictReader::has(last.params.get(), "errorCode"), c.error);
        }
        EXPECT_EQ(shownHintText(), c.hint);
    }
    EXPECT_EQ(lastSent("online.reward"), json({{"online", 2}, {"time", 600}}));
    EXPECT_EQ(lastSent("signIn.reward"), json({{"vip", 0}, {"num", 3}, {"newNum", 4}, {"oldNum", 3}}));

    sendAndSettle(new TimeRwdCommand());
    ASSERT_EQ(port()->rewardReplies().size(), 1u);
    EXPECT_EQ(HVRDictReader::getString(HVRDictReader::getDict(port()->rewardReplies()[0].get(), "cargo"), "rewardInfo"),
              "200001;1");
}

TEST_F(EventCommandsRoadTest, SevenDayInfoTimesOnlyUnfinishedTasksWhoseWindowHoldsTheServerTime) {
    const double now = data()->getTimeStamp();
    task("t-1", "act-1", 1, now - 10, now + 10);
    task("t-2", "act-1", 5, now - 10, now + 10);  // finished: no timer in its window
    task("t-3", "act-1", 4, now - 10, now + 10);
    task("t-4", "act-1", 1, now - 20, now - 10);  // over
    task("t-5", "act-1", 2, now, now + 1);        // starts now
    task("t-6", "act-1", 1, now - 10, now);       // ends now
    task("t-7", "act-2", 1, now - 10, now + 10);  // another activity
    PostLog posts({notice::kCompTimeForPlayTimerRefresh});
    Called called;
    sendAndSettle(called.on(new CompTimeForPlayInfoCommand("act-1")));
    EXPECT_EQ(tasks()->getTaskTimer(), (std::vector<std::string>{"t-1", "t-5"}));
    EXPECT_FALSE(tasks()->isNeedRequestData("act-1"));
    EXPECT_TRUE(tasks()->isNeedRequestData("act-2"));
    EXPECT_EQ(posts.count(), 1);
    EXPECT_EQ(called.success->codes, std::vector<int>{NetResult::kSuccess});
    ASSERT_EQ(tasks()->actRewardFlags.size(), 1u);
    EXPECT_EQ(tasks()->actRewardFlags[0], std::make_pair(std::string("act-1"), true));

    // An error frees the screen, shows its text and calls nobody.
    Called refused;
    game()->showWaitInterface();
    server.useScriptedError("show.task7day.info", true);
    sendAndSettle(refused.on(new CompTimeForPlayInfoCommand("act-2")));
    EXPECT_EQ(game()->getWaitView(), nullptr);
    EXPECT_EQ(shownNotice(), "Something went wrong");
    EXPECT_TRUE(refused.success->codes.empty());
    EXPECT_TRUE(refused.fail->codes.empty());
    EXPECT_TRUE(tasks()->isNeedRequestData("act-2"));
}

TEST_F(EventCommandsRoadTest, SevenDayAwardWithoutRewardCallsNobody) {
    struct Case {
        const char* label;
        json reply;  ///< null: the scripted error
        std::vector<int> success, fail;
        int flown, refreshed;
    };
    const Case cases[] = {
        {"with reward", {{"reward", {{{"type", "5"}, {"total", "1500"}}}}, {"act7DayTaskInfo", "act-1,0"}},
         {NetResult::kSuccess}, {}, 1, 1},
        {"without reward", {{"act7DayTaskInfo", "act-1,0"}}, {}, {}, 0, 0},
        {"error", nullptr, {}, {NetResult::kSuccess}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PortActController::purgeData();
        PostLog posts({notice::kCompTimeForPlayRefresh});
        if (c.reply.is_null()) server.useScriptedError("receive.task7day.the.award", true);
        else server.setReply("receive.task7day.the.award", c.reply);
        game()->showWaitInterface();
        Called called;
        sendAndSettle(called.on(new CompTimeForPlayReceiveCommand("act-1", "t-1")));
        server.useScriptedError("receive.task7day.the.award", false);
        EXPECT_EQ(game()->getWaitView(), nullptr);
        EXPECT_EQ(called.success->codes, c.success);
        EXPECT_EQ(called.fail->codes, c.fail);
        for (const auto& data : called.fail->data) EXPECT_NE(data.get(), nullptr) << "the error's params";
        EXPECT_EQ(static_cast<int>(portOperations().size()), c.flown);
        EXPECT_EQ(posts.count(), c.refreshed);
        closeNotices();
    }
    EXPECT_EQ(lastSent("receive.task7day.the.award"), json({{"actId", "act-1"}, {"taskId", "t-1"}}));
}

TEST_F(EventCommandsRoadTest, FeedRewardTakesTheNewSilverAndFliesTheGain) {
    struct Case {
        json money;
        int silver;
        std::vector<std::string> flown;
    };
    const Case cases[] = {
        {"1500", 1500, {"+ 500"}},
        {"800", 800, {"+ -200"}},
        {"lots", 1000, {}},
        {"-3", 1000, {}},
        {nullptr, 1000, {}},
    };
    server.setSilent("activity.accept.reward", true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money.dump());
        data()->resources.silver = 1000;
        PostLog posts({notice::kFlyText, notice::kCityResourcesUpdate});
        auto* command = new GCMRewardCommand();
        command->sendAndRelease();
        ASSERT_TRUE(server.waitForReceived("activity.accept.reward", 5000));
        json params = json::object();
        if (!c.money.is_null()) params["MONEY"] = c.money;
        pushAndSettle("feed.reward", params);
        EXPECT_EQ(data()->resources.silver, c.silver);
        EXPECT_EQ(posts.objectsOf(notice::kFlyText), c.flown);
        EXPECT_EQ(posts.count(notice::kCityResourcesUpdate), c.flown.empty() ? 0 : 1);
    }
    // Its own reply goes to the push-reward controller.
    server.setSilent("activity.accept.reward", false);
    sendAndSettle(new GCMRewardCommand());
    ASSERT_EQ(HVRGCMRdController::getInstance()->appliedRewards.size(), 1u);
    EXPECT_EQ(HVRDictReader::getString(HVRGCMRdController::getInstance()->appliedRewards[0].get(), "actId"), "a1");
}

TEST_F(EventCommandsRoadTest, FirstPurchaseRewardIsMarkedTakenOnlyWithItsList) {
    struct Case {
        const char* label;
        json reply;  ///< null: the scripted error
        int status;
        std::vector<std::string> posted;
    };
    const Case cases[] = {
        {"a list", {{"reward", {{{"type", "5"}, {"total", "1300"}}}}}, 1,
         {notice::kCityResourcesUpdate, notice::kFirstPayFlyReward, notice::kFirstPayBtnRefresh,
          notice::kExcitingEventsAdCellRefresh}},
        {"a text", {{"reward", "1300"}}, 0, {notice::kFirstPayBtnRefresh, notice::kExcitingEventsAdCellRefresh}},
        {"error", nullptr, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        data()->firstPay.setrewardStatus(0);
        PostLog posts({notice::kCityResourcesUpdate, notice::kFirstPayFlyReward, notice::kFirstPayBtnRefresh,
                       notice::kExcitingEventsAdCellRefresh});
        if (c.reply.is_null()) server.useScriptedError("first.pay.reward", true);
        else server.setReply("first.pay.reward", c.reply);
        sendAndSettle(new FirstPayRewardCommand());
        server.useScriptedError("first.pay.reward", false);
        EXPECT_EQ(data()->firstPay.getrewardStatus(), c.status);
        EXPECT_EQ(posts.names, c.posted);
        EXPECT_EQ(shownNotice(), c.reply.is_null() ? "Something went wrong" : "");
        closeNotices();
    }
}

TEST_F(EventCommandsRoadTest, LotteryDrawsStoreWhatTheyCanReadAndGoOnAfterAnError) {
    lottery()->actInfo.times1 = 3;
    lottery()->actInfo.times2 = 7;
    struct Case {
        const char* label;
        int type;
        json reply;
        json sent;
        int chip, diamond, gold;
        const char* notice;
        std::vector<std::string> posted;
    };
    const Case cases[] = {
        {"wheel", 1, {{"times1", "4"}, {"resource", {{"chip", "120"}, {"gold", "990"}, {"diamond", "30"}}}},
         {{"type", "1"}, {"super", "0"}, {"position", "0"}, {"times", "3"}, {"useGold", "0"}}, 120, 20, 990, "",
         {notice::kCityResourcesUpdate, notice::kLotteryActViewCmd}},
        {"cards", 2, {{"times2", "8"}, {"resource", {{"chip", "1"}, {"gold", "900"}, {"diamond", "30"}}}},
         {{"type", "2"}, {"super", "0"}, {"position", "4"}, {"times", "7"}, {"useGold", "1"}}, 50, 30, 900, "",
         {notice::kCityResourcesUpdate, notice::kLotteryActViewCmd2}},
        {"cards, an error and unreadable amounts", 2,
         {{"errorCode", "E100001"}, {"resource", {{"gold", "-5"}, {"diamond", "many"}}}},
         {{"type", "2"}, {"super", "0"}, {"position", "4"}, {"times", "7"}, {"useGold", "1"}}, 50, 20, 1000,
         "Something went wrong", {notice::kLotteryActViewCmd2}},
        {"wheel without resources", 1, json::object(),
         {{"type", "1"}, {"super", "0"}, {"position", "0"}, {"times", "3"}, {"useGold", "0"}}, 50, 20, 1000, "",
         {notice::kLotteryActViewCmd}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        HVRLotteryController::purgeData();
        lottery()->actInfo.times1 = 3;
        lottery()->actInfo.times2 = 7;
        lottery()->setSendCMD(true);
        data()->resources.chip = 50;
        data()->resources.diamond = 20;
        data()->playerInfo.setGold(1000, false);
        PostLog posts({notice::kCityResourcesUpdate, notice::kLotteryActViewCmd, notice::kLotteryActViewCmd2});
        server.setReply("lottery.start", c.reply);
        sendAndSettle(new LotteryActCommand(c.type, c.type == 2 ? 4 : 0, c.type == 2 ? 1 : 0));
        EXPECT_EQ(lastSent("lottery.start"), c.sent);
        EXPECT_FALSE(lottery()->getSendCMD());
        EXPECT_EQ(data()->resources.chip, c.chip);
        EXPECT_EQ(data()->resources.diamond, c.diamond);
        EXPECT_EQ(data()->playerInfo.gold, c.gold);
        EXPECT_EQ(posts.names, c.posted);
        EXPECT_EQ(shownNotice(), c.notice);
        const auto& handed = c.type == 1 ? lottery()->wheelReplies : lottery()->cardReplies;
        ASSERT_EQ(handed.size(), 1u);
        EXPECT_EQ(HVRDictReader::has(handed[0].get(), "position"), c.type == 2);
        if (c.type == 2) EXPECT_EQ(HVRDictReader::getString(handed[0].get(), "position"), "4");
        closeNotices();
    }
    // The counts of the first two replies were kept by their draws.
    HVRLotteryController::purgeData();
    server.setReply("lottery.start", {{"times1", "4"}, {"times2", "9"}});
    sendAndSettle(new LotteryActCommand(1, 0, 0));
    EXPECT_EQ(lottery()->actInfo.times1, 4);
    EXPECT_EQ(lottery()->actInfo.times2, 9);
}

TEST_F(EventCommandsRoadTest, SnowballRepliesCallBackBeforeTheControllerAndErrorsFailWithoutData) {
    struct Case {
        const char* cmd;
        std::function<CommandBase*()> make;
        bool error;
    };
    const Case cases[] = {
        {"snowball.get", [] { return new SnowBallActivityGetCommand(); }, false},
        {"snowball.throw", [] { return new SnowBallActivityThrowCommand(10); }, false},
        {"snowball.buy", [] { return new SnowBallActivityBuyCommand(50); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cmd);
        ChristmasActController::purgeData();
        server.useScriptedError(c.cmd, c.error);
        Called called;
        sendAndSettle(called.on(c.make()));
        server.useScriptedError(c.cmd, false);
        EXPECT_EQ(called.success->codes, c.error ? std::vector<int>{} : std::vector<int>{NetResult::kSuccess});
        EXPECT_EQ(called.fail->codes, c.error ? std::vector<int>{NetResult::kSuccess} : std::vector<int>{});
        for (const auto& data : called.fail->data) EXPECT_EQ(data.get(), nullptr);
        EXPECT_EQ(ChristmasActController::getInstance()->snowReplies.size(), c.error ? 0u : 1u);
        EXPECT_EQ(shownNotice(), "");
    }
    EXPECT_EQ(lastSent("snowball.buy"), json({{"gold", 50}}));
}

TEST_F(EventCommandsRoadTest, ChipPurchaseAndOtherRepliesOfNoCallback) {
    PostLog posts({notice::kBuyChipBack, notice::kCityResourcesUpdate});
    server.setReply("lottery.buy", {{"errorCode", "E100001"}, {"chip", "200"}, {"gold", "900"}});
    sendAndSettle(new LotteryBuyCmd());
    EXPECT_EQ(shownNotice(), "Something went wrong");
    EXPECT_EQ(data()->resources.chip, 200);
    EXPECT_EQ(data()->playerInfo.gold, 900);
    EXPECT_EQ(posts.names, (std::vector<std::string>{notice::kCityResourcesUpdate, notice::kBuyChipBack}));
    closeNotices();

    // The MyCard check shows the code as it came.
    server.setReply("mycard.start", {{"errorCode", "E100001"}});
    sendAndSettle(new MycardTestCommand());
    EXPECT_EQ(shownNotice(), "E100001");
    closeNotices();

    // The invitation reward fails with the server's error.
    Called called;
    server.useScriptedError("feedReward", true);
    sendAndSettle(called.on(new FeedRewardCommand("ab", 0)));
    EXPECT_EQ(called.fail->codes, std::vector<int>{NetResult::kServerError});
    EXPECT_EQ(shownNotice(), "");
    EXPECT_EQ(lastSent("feedReward"), json({{"key", "ab"}, {"type", 0}}));
}

}  // namespace
