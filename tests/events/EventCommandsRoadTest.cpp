/*
 * Sends event commands to a scripted server and checks what each reply changes: controller state,
 * the player's amounts, the notifications posted, the callbacks called and the error text on
 * screen. A round resets the state it reads, scripts a reply or an error, sends a command, waits
 * until it has settled and then compares. The PostLog has to exist before the send, or the posts
 * are missed. Controllers, player data and server scripts carry over between rounds, so what one
 * round changes must be put back before the next relies on it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/HVRActBuildingNotifications.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVREventNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRScreenNotifications.h"
#include "command/FriendCommands.h"
#include "command/NetResult.h"
#include "command/RewardCommands.h"
#include "controller/HVRGameController.h"
#include "controller/HVRLotteryController.h"
#include "controller/HVRToolController.h"
#include "events/EventsFixture.h"
#include "model/HVRDictReader.h"

using namespace engine;
using nlohmann::json;

namespace {

class EventCommandsRoadTest : public EventsFixture {
protected:
    void SetUp() override {
        EventsFixture::SetUp();
        HVRLotteryController::purgeData();
        // Known starting amounts: a new silver of 1500 is later expected to fly as a gain of 500,
        // and a draw that brings nothing readable must leave 50, 20 and 1000.
        data()->resources.silver = 1000;
        data()->resources.chip = 50;
        data()->resources.diamond = 20;
        data()->playerInfo.setGold(1000, false);
    }
    void TearDown() override {
        closeNotices();
        HVRLotteryController::purgeData();
        EventsFixture::TearDown();
    }
    static PortActController* port() { return PortActController::getInstance(); }
    static HVRCompTimeForPlayController* tasks() { return HVRCompTimeForPlayController::getInstance(); }
    static HVRLotteryController* lottery() { return HVRLotteryController::shared(); }
    static HVRGameController* game() { return HVRGameController::getInstance(); }
    static int owned(int itemId) {
        auto* tool = HVRToolController::getInstance()->getToolInfoById(itemId);
        return tool ? tool->getCNT() : 0;
    }
    // A command with one recorder as its success and another as its fail callback.
    struct Called {
        // Called owns both recorders until its destructor releases them, so it has to stay in
        // scope until the command has settled.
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

// Judged by the rows, the error text shows for each scripted error here except that of
// cargo.reward, and an error does not silence the end notification of signIn.reward or
// cargo.reward.
TEST_F(EventCommandsRoadTest, PortRepliesReachTheControllerAndOnlyTheTwoInfoRequestsShowTheirErrors) {
    const std::vector<std::string> watched = {notice::kPortTimeExchange, notice::kPortDataInit, notice::kPortLoginRdEnd,
                                              notice::kPortVipLoginRdEnd, notice::kRepayInfoInit, notice::kNewTimeRwdEnd};
    struct Case {
        const char* label;
        // A factory and not a command, because each row's command is to be created in its own
        // round, after the controller was purged.
        std::function<CommandBase*()> make;
        bool error;
        std::vector<std::string> posted;
        int day;           ///< the sign-in day afterwards
        const char* hint;  ///< the hint card shown, "" for none
    };
    // The constructor argument decides which notification answers online.info: 1 posts
    // kPortTimeExchange and 2 posts kPortDataInit. For signIn.reward the first argument does so,
    // true giving the VIP one and false the plain one. Day 7 comes from the signIn.info reply; the
    // purge brings it back to 0 for the rows after it.
    const Case cases[] = {
        {"online.info", [] { return new TimeExchangeInitCommand(1); }, false, {notice::kPortTimeExchange}, 0, ""},
        {"online.info", [] { return new TimeExchangeInitCommand(2); }, false, {notice::kPortDataInit}, 0, ""},
        {"online.info", [] { return new TimeExchangeInitCommand(1); }, true, {}, 0, "Something went wrong"},
        {"online.reward", [] { return new TimeExchangeCommand(2, 600); }, true, {}, 0, "Something went wrong"},
        {"signIn.info", [] { return new DailyRewardInitCommand(); }, false, {}, 7, ""},
        {"signIn.info", [] { return new DailyRewardInitCommand(); }, true, {}, 0, "Something went wrong"},
        {"signIn.reward", [] { return new DailyRewardCheckInCommand(true, 3, 4, 3); }, false,
         {notice::kPortVipLoginRdEnd}, 0, ""},
        {"signIn.reward", [] { return new DailyRewardCheckInCommand(false, 3, 4, 3); }, true, {notice::kPortLoginRdEnd},
         0, "Something went wrong"},
        {"nextday.reward", [] { return new NextDayRwdCommand(); }, false, {notice::kRepayInfoInit}, 0, ""},
        {"nextday.reward", [] { return new NextDayRwdCommand(); }, true, {}, 0, "Something went wrong"},
        {"cargo.reward", [] { return new TimeRwdCommand(); }, true, {notice::kNewTimeRwdEnd}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + (c.error ? " error" : " reply"));
        PortActController::purgeData();
        closeNotices();
        PostLog seen(watched);
        ASSERT_TRUE(server.useScriptedError(c.label, c.error) || !c.error);
        sendAndSettle(c.make());
        server.useScriptedError(c.label, false);
        EXPECT_EQ(seen.names, c.posted);
        EXPECT_EQ(port()->currentDay, c.day);
        EXPECT_EQ(shownHintText(), c.hint);
    }
    EXPECT_EQ(lastSent("online.reward"), json({{"online", 2}, {"time", 600}}));
    EXPECT_EQ(lastSent("signIn.reward"), json({{"vip", 0}, {"num", 3}, {"newNum", 4}, {"oldNum", 3}}));
}

TEST_F(EventCommandsRoadTest, SevenDayInfoTimesOnlyUnfinishedTasksWhoseWindowHoldsTheServerTime) {
    const int64_t now = data()->getTimeStamp();
    auto state = [now](const char* id, int state, int64_t start, int64_t stop) {
        return json{{"taskId", id}, {"state", std::to_string(state)}, {"startTime", ms(now + start)},
                    {"stopTime", ms(now + stop)}};
    };
    struct Case {
        const char* label;
        json states;
        std::vector<std::string> timed;
    };
    // A window includes its start and excludes its end: 70017 counts with offsets 0 to 1 but not
    // with -10 to 0. States 1 and 2 are timed, 4 and 5 are not. 70021 is running and inside its
    // window as well, yet is not expected in the list of a request for 7001.
    const Case cases[] = {
        {"running, claimed, starting now",
         {state("70011", 1, -10, 10), state("70012", 5, -10, 10), state("70017", 2, 0, 1), state("70021", 1, -10, 10)},
         {"70011", "70017"}},
        {"finished, over, ending now", {state("70011", 4, -10, 10), state("70012", 1, -20, -10), state("70017", 1, -10, 0)},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        HVRCompTimeForPlayController::purgeData();
        PostLog seen({notice::kCompTimeForPlayTimerRefresh});
        // The text holds one entry per activity, split at the bar, with the id before the comma
        // and the flag after it: 7001,1|7002,0 becomes 7001 true and 7002 false.
        server.setReply("show.task7day.info", {{"act7DayTaskInfo", "7001,1|7002,0"}, {"retSrr", c.states}});
        Called called;
        sendAndSettle(called.on(new CompTimeForPlayInfoCommand("7001")));
        EXPECT_EQ(tasks()->getTaskTimer(), c.timed);
        EXPECT_FALSE(tasks()->isNeedRequestData("7001"));
        EXPECT_TRUE(tasks()->isNeedRequestData("7002"));
        EXPECT_EQ(seen.count(), 1);
        EXPECT_EQ(called.success->codes, std::vector<int>{NetResult::kSuccess});
        EXPECT_EQ(tasks()->actRewardFlags, (std::vector<std::pair<std::string, bool>>{{"7001", true}, {"7002", false}}));
    }

    // An error frees the screen, shows its text and calls nobody.
    HVRCompTimeForPlayController::purgeData();
    Called refused;
    // Put up by hand, so its absence after the error proves that the command took it down.
    game()->showWaitInterface();
    server.useScriptedError("show.task7day.info", true);
    sendAndSettle(refused.on(new CompTimeForPlayInfoCommand("7002")));
    EXPECT_EQ(game()->getWaitView(), nullptr);
    EXPECT_EQ(shownNotice(), "Something went wrong");
    EXPECT_TRUE(refused.success->codes.empty());
    EXPECT_TRUE(refused.fail->codes.empty());
    // The failed request must not count as data, or 7002 would not be asked for again.
    EXPECT_TRUE(tasks()->isNeedRequestData("7002"));
}

TEST_F(EventCommandsRoadTest, SevenDayAwardWithoutRewardCallsNobody) {
    const json item = {{"type", "7"}, {"value", {{"itemId", "200001"}, {"count", "3"}}}};
    struct Case {
        const char* label;
        json reply;  ///< null: the scripted error
        std::vector<int> success, fail;
        int owned, state, refreshed;
    };
    // Item 200001 is set to 0 before the send, so 3 owned is the reply's count. Without a reward
    // the state 5 is dropped as well: the state stays 0, nothing is posted and neither callback
    // runs. The error calls fail with the code kSuccess, so which callback ran tells the outcome,
    // not the code.
    const Case cases[] = {
        {"with reward", {{"reward", {item}}, {"retSrr", {{{"taskId", "70011"}, {"state", "5"}}}}}, {NetResult::kSuccess},
         {}, 3, 5, 2},
        {"without reward", {{"retSrr", {{{"taskId", "70011"}, {"state", "5"}}}}}, {}, {}, 0, 0, 0},
        {"error", nullptr, {}, {NetResult::kSuccess}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        HVRCompTimeForPlayController::purgeData();
        HVRToolController::getInstance()->getToolInfoById(200001)->setCNT(0);
        PostLog seen({notice::kCompTimeForPalyRefresh});
        if (c.reply.is_null()) server.useScriptedError("receive.task7day.the.award", true);
        else server.setReply("receive.task7day.the.award", c.reply);
        // The wait view goes up before each send and must be gone after a reward, a reply without
        // one and an error alike.
        game()->showWaitInterface();
        Called called;
        sendAndSettle(called.on(new CompTimeForPlayReceiveCommand("7001", "70011")));
        server.useScriptedError("receive.task7day.the.award", false);
        EXPECT_EQ(game()->getWaitView(), nullptr);
        EXPECT_EQ(called.success->codes, c.success);
        EXPECT_EQ(called.fail->codes, c.fail);
        for (const auto& data : called.fail->data) EXPECT_NE(data.get(), nullptr) << "the error's params";
        EXPECT_EQ(owned(200001), c.owned);
        EXPECT_EQ(tasks()->getCompTimeForPlayTaskInfoById("70011")->state, c.state);
        // The controller's own post of the states, then the command's.
        EXPECT_EQ(seen.count(), c.refreshed);
        closeNotices();
    }
    EXPECT_EQ(lastSent("receive.task7day.the.award"), json({{"actId", "7001"}, {"taskId", "70011"}}));
}

TEST_F(EventCommandsRoadTest, FeedRewardTakesTheNewSilverAndFliesTheGain) {
    struct Case {
        json money;
        int silver;
        std::vector<std::string> flown;
    };
    // MONEY is the new total, not the gain. The text is the difference to the old 1000 behind a
    // fixed plus sign, so 1500 flies "+ 500" and 800 flies "+ -200". Unreadable text, a negative
    // number and a missing key keep the 1000 and fly nothing.
    const Case cases[] = {
        {"1500", 1500, {"+ 500"}},
        {"800", 800, {"+ -200"}},
        {"lots", 1000, {}},
        {"-3", 1000, {}},
        {nullptr, 1000, {}},
    };
    // Silenced so that the command stays waiting and the pushed feed.reward is what brings the
    // silver.
    server.setSilent("activity.accept.reward", true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money.dump());
        data()->resources.silver = 1000;
        PostLog seen({notice::kFlyText, notice::kCityResourcesUpdate});
        auto* command = new GCMRewardCommand("a1");
        command->sendAndRelease();
        ASSERT_TRUE(server.waitForReceived("activity.accept.reward", 5000));
        json params = json::object();
        if (!c.money.is_null()) params["MONEY"] = c.money;
        pushAndSettle("feed.reward", params);
        EXPECT_EQ(data()->resources.silver, c.silver);
        EXPECT_EQ(seen.objectsOf(notice::kFlyText), c.flown);
        EXPECT_EQ(seen.count(notice::kCityResourcesUpdate), c.flown.empty() ? 0 : 1);
    }
    // Its own reply goes to the push-reward controller.
    server.setSilent("activity.accept.reward", false);
    sendAndSettle(new GCMRewardCommand("a1"));
    EXPECT_EQ(lastSent("activity.accept.reward"), json({{"actId", "a1"}}));
    // The balance was 1000 from SetUp, so this reply brought 100 gold.
    EXPECT_EQ(data()->playerInfo.gold, 1100);
}

TEST_F(EventCommandsRoadTest, FirstPurchaseRewardIsMarkedTakenOnlyWithItsList) {
    struct Case {
        const char* label;
        json reply;  ///< null: the scripted error
        int status;
        std::vector<std::string> posted;
    };
    // A reward that is not a list still refreshes the button and the ad cell, but the status stays
    // 0 and nothing flies. The notifications are compared in order, so with a list the resources
    // have to be updated before the reward flies.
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
        PostLog seen({notice::kCityResourcesUpdate, notice::kFirstPayFlyReward, notice::kFirstPayBtnRefresh,
                       notice::kExcitingEventsAdCellRefresh});
        if (c.reply.is_null()) server.useScriptedError("first.pay.reward", true);
        else server.setReply("first.pay.reward", c.reply);
        sendAndSettle(new FirstPayRewardCommand());
        server.useScriptedError("first.pay.reward", false);
        EXPECT_EQ(data()->firstPay.getrewardStatus(), c.status);
        EXPECT_EQ(seen.names, c.posted);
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
    // Each draw takes its own currency from the reply and leaves the other alone: the wheel stores
    // chip 120 and ignores diamond 30, the cards store diamond 30 and ignore chip 1. Gold is taken
    // by both. In the third row -5 and "many" cannot be used, so 1000 and 20 stay and no resource
    // update is posted, yet the cards view still hears of the draw despite the error.
    const Case cases[] = {
        {"wheel", 1, {{"times1", "4"}, {"resource", {{"chip", "120"}, {"gold", "990"}, {"diamond", "30"}}}},
         {{"type", "1"}, {"super", "0"}, {"position", "0"}, {"times", "3"}, {"useGold", "0"}}, 120, 20, 990, "",
         {notice::kCityResourcesUpdate, notice::kLotteryActViewCmd}},
        {"cards", 2,
         {{"times2", "8"},
          {"resource", {{"chip", "1"}, {"gold", "900"}, {"diamond", "30"}}},
          {"rewards", {{"rewardId", "201"}}}},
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
        // The request carries the count of its own draw kind, 3 for the wheel and 7 for the cards,
        // so both are set again after the purge.
        lottery()->actInfo.times1 = 3;
        lottery()->actInfo.times2 = 7;
        // Set to true, and the type below to 2, so that the draw has something to change: the flag
        // must be down after each of the replies, and a wheel reply must turn the type to 1.
        lottery()->setSendCMD(true);
        lottery()->actInfo.type = 2;
        data()->resources.chip = 50;
        data()->resources.diamond = 20;
        data()->playerInfo.setGold(1000, false);
        PostLog seen({notice::kCityResourcesUpdate, notice::kLotteryActViewCmd, notice::kLotteryActViewCmd2});
        server.setReply("lottery.start", c.reply);
        sendAndSettle(new LotteryActCommand(c.type, c.type == 2 ? 4 : 0, c.type == 2 ? 1 : 0));
        EXPECT_EQ(lastSent("lottery.start"), c.sent);
        EXPECT_FALSE(lottery()->getSendCMD());
        EXPECT_EQ(data()->resources.chip, c.chip);
        EXPECT_EQ(data()->resources.diamond, c.diamond);
        EXPECT_EQ(data()->playerInfo.gold, c.gold);
        EXPECT_EQ(seen.names, c.posted);
        EXPECT_EQ(shownNotice(), c.notice);
        // The lottery took the params: a wheel reply brings the wheel back, a card reply with a
        // reward turns the card at the draw's position.
        if (c.type == 1) {
            EXPECT_EQ(lottery()->actInfo.type, 1);
        }
        const bool turned = c.type == 2 && c.notice[0] == '\0';
        // Key 4 is the position sent with the card draws. The card row with an error carries no
        // reward, so it turns nothing.
        EXPECT_EQ(lottery()->actInfo.reward2Map.count(4), turned ? 1u : 0u);
        closeNotices();
    }
    // The counts of the first two replies were kept by their draws.
    HVRLotteryController::purgeData();
    // A single wheel draw whose reply names both counts stores both, 4 and 9, in the freshly
    // purged controller.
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
        int throws;  ///< the day's throws the controller took
    };
    const Case cases[] = {
        {"snowball.get", [] { return new SnowBallActivityGetCommand(); }, false, 1},
        {"snowball.throw", [] { return new SnowBallActivityThrowCommand(10); }, false, 2},
        {"snowball.buy", [] { return new SnowBallActivityBuyCommand(50); }, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cmd);
        ChristmasActController::purgeData();
        server.useScriptedError(c.cmd, c.error);
        Called called;
        sendAndSettle(called.on(c.make()));
        server.useScriptedError(c.cmd, false);
        EXPECT_EQ(called.success->codes, c.error ? std::vector<int>{} : std::vector<int>{NetResult::kSuccess});
        // The error arrives through the fail callback with the code kSuccess and null data, and no
        // notice is shown; the controller's count stays 0.
        EXPECT_EQ(called.fail->codes, c.error ? std::vector<int>{NetResult::kSuccess} : std::vector<int>{});
        for (const auto& data : called.fail->data) EXPECT_EQ(data.get(), nullptr);
        EXPECT_EQ(ChristmasActController::getInstance()->todayThrowCount, c.throws);
        EXPECT_EQ(shownNotice(), "");
    }
    EXPECT_EQ(lastSent("snowball.buy"), json({{"gold", 50}}));
}

// The hub's request (kind 1) tells the hub its data came; the countdown's (kind 0) does not.
TEST_F(EventCommandsRoadTest, TheSnowballRequestsKindDecidesWhetherTheHubHearsOfItsData) {
    for (int kind : {1, 0}) {
        SCOPED_TRACE(kind);
        ChristmasActController::purgeData();
        PostLog seen({notice::kChristmasDataInit});
        const size_t before = framesOf("snowball.get").size();
        ChristmasActController::getInstance()->startGetSnowActData(kind);
        ASSERT_TRUE(waitFor("snowball.get", before + 1));
        EXPECT_EQ(ChristmasActController::getInstance()->todayThrowCount, 1);
        EXPECT_EQ(seen.objectsOf(notice::kChristmasDataInit),
                  kind == 1 ? std::vector<std::string>{"2"} : std::vector<std::string>{});
        // The kind is back at 0 after its reply, so a later request does not inherit the hub's 1.
        EXPECT_EQ(ChristmasActController::getInstance()->snowRequestKind, 0);
    }
}

TEST_F(EventCommandsRoadTest, ChipPurchaseAndOtherRepliesOfNoCallback) {
    PostLog seen({notice::kBuyChipBack, notice::kCityResourcesUpdate});
    // The reply carries an error and amounts together. The error is shown, but chip 200 and gold
    // 900 are stored all the same and both notifications go out.
    server.setReply("lottery.buy", {{"errorCode", "E100001"}, {"chip", "200"}, {"gold", "900"}});
    sendAndSettle(new LotteryBuyCmd());
    EXPECT_EQ(shownNotice(), "Something went wrong");
    EXPECT_EQ(data()->resources.chip, 200);
    EXPECT_EQ(data()->playerInfo.gold, 900);
    EXPECT_EQ(seen.names, (std::vector<std::string>{notice::kCityResourcesUpdate, notice::kBuyChipBack}));
    closeNotices();

    // The MyCard check shows the code as it came.
    server.setReply("mycard.start", {{"errorCode", "E100001"}});
    sendAndSettle(new MycardTestCommand());
    // Unlike the chip purchase, where the same code came out as a readable sentence.
    EXPECT_EQ(shownNotice(), "E100001");
    closeNotices();

    // The invitation reward fails with the server's error.
    Called called;
    server.useScriptedError("feedReward", true);
    sendAndSettle(called.on(new FeedRewardCommand("ab", 0)));
    // Here the fail callback does get an error code, kServerError, where the snowball commands
    // pass kSuccess, and the screen stays without a notice.
    EXPECT_EQ(called.fail->codes, std::vector<int>{NetResult::kServerError});
    EXPECT_EQ(shownNotice(), "");
    EXPECT_EQ(lastSent("feedReward"), json({{"key", "ab"}, {"type", 0}}));
}

}  // namespace
