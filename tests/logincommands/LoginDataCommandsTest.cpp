/*
 * Feeds hand-built replies to the login reward and init commands and checks what reaches the
 * shared game data. Each command first compares the reply's name with its own and returns false
 * for a foreign one. An accepted reward reply fills the day table and the generals, then reports
 * once through the callback. An error in the params splits the two: the reward command claims the
 * reply and fails, the init command leaves it unclaimed.
 */
#include <gtest/gtest.h>

#include "Ext/HVRCommonUtils.h"
#include "command/LoginCommands.h"
#include "logincommands/LoginCommandsFixture.h"

using namespace engine;

namespace {

using LoginDataCommandsTest = CommandsTest;

TEST_F(LoginDataCommandsTest, RewardTableByDay) {
    auto* log = new ResultLog();
    LoginRewardCommand command;
    command.setCallback(log->callback());
    HVRGlobalData* data = HVRGlobalData::shared();

    // A name that merely starts like the command's own is refused. It also reports nothing, so the
    // code list further down still holds one entry.
    EXPECT_FALSE(command.handleRecieve(makeReply({{"cmd", "loginAward"}})));
    EXPECT_TRUE(command.handleRecieve(makeReply(
        {{"cmd", "loginAward.receive"},
         {"params",
          {{"1", {{"type", "3"}, {"values", {"10", "20", "30", "40", "50", "60"}}, {"total", "150"}}},
           {"2", {{"type", "1"}, {"values", {"5"}}, {"total", "5"}}},
           {"3", {{"type", "2"}, {"gens", {{{"uuid", "g-1"}, {"generalId", "510001"}}, "not a general"}}}},
           {"9", {{"type", "4"}, {"values", {"1"}}}},
           {"day", {{"type", "4"}}}}}})));

    // The stored grade is the type less one: type 3 gives 2, type 1 gives 0, type 2 gives 1. Day 4
    // has no entry and keeps -1, and the keys 9 and day touch none of these slots.
    EXPECT_EQ(data->loginLottery.grades[0], 2);
    EXPECT_EQ(data->loginLottery.grades[1], 0);
    EXPECT_EQ(data->loginLottery.grades[2], 1);
    EXPECT_EQ(data->loginLottery.grades[3], -1);
    // At most five values a day.
    EXPECT_EQ(data->loginLottery.amounts[0], (std::array<int, 5>{10, 20, 30, 40, 50}));
    EXPECT_EQ(data->loginLottery.amounts[1][0], 5);
    EXPECT_EQ(data->loginLottery.amounts[1][1], -1);
    EXPECT_EQ(data->loginLottery.totals, (std::array<int, 2>{150, 5}));
    // Day 3 brings generals instead of values; the text entry in its list is skipped, so the count
    // for 510001 is 1.
    ASSERT_EQ(data->generals.count("g-1"), 1u);
    EXPECT_EQ(data->generals.at("g-1").generalId, "510001");
    EXPECT_EQ(data->generalCounts["510001"], 1);
    EXPECT_EQ(log->codes, std::vector<int>{NetResult::kSuccess});
    EXPECT_EQ(log->data[0].get(), nullptr);
    log->release();
}

TEST_F(LoginDataCommandsTest, RewardErrorFailsWithTheCodeEvenWhenEmpty) {
    // The presence of errorCode decides, so the empty text fails just like E5.
    for (const char* code : {"E5", ""}) {
        auto* log = new ResultLog();
        LoginRewardCommand command;
        command.setCallback(log->callback());
        Dictionary* reply = makeReply({{"cmd", "loginAward.receive"}, {"params", {{"errorCode", code}, {"1", {{"type", "3"}}}}}});
        EXPECT_TRUE(command.handleRecieve(reply));
        ASSERT_EQ(log->codes, std::vector<int>{NetResult::kServerError}) << code;
        auto* text = dynamic_cast<String*>(log->data[0].get());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), code);
        // Day 1 came in the same reply with type 3, which would have stored 2; the error keeps it
        // out of the table.
        EXPECT_EQ(HVRGlobalData::shared()->loginLottery.grades[0], -1);
        log->release();
    }
}

TEST_F(LoginDataCommandsTest, InitWithAnErrorIsLeftUnclaimed) {
    InitCommand command;
    EXPECT_EQ(command.getCommand(), "login.init");
    EXPECT_FALSE(command.handleRecieve(makeReply({{"cmd", "login"}, {"params", nlohmann::json::object()}})));
    EXPECT_FALSE(command.handleRecieve(makeReply({{"cmd", "login.init"}, {"params", {{"errorCode", "E1"}}}})));
    EXPECT_FALSE(HVRCommonUtils::isLoginDataLoading());
    EXPECT_TRUE(logContains("InitCommand::handleRecieve"));
}

TEST_F(LoginDataCommandsTest, InitAppliesTheLoginDataSet) {
    InitCommand command;
    EXPECT_TRUE(command.handleRecieve(makeReply(
        {{"cmd", "login.init"},
         {"params", {{"db_timezone_offset", "1700000000"}, {"db_utc_timestamp", "0"}, {"resource", {{"silver", "10"}}}}}})));
    EXPECT_EQ(HVRGlobalData::shared()->resources.silver, 10);
    EXPECT_TRUE(HVRGlobalData::shared()->initFinished);
}

}  // namespace
