#include <gtest/gtest.h>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDevice.h"
#include "command/AccountCommands.h"
#include "command/CommonCommands.h"
#include "controller/HVRLuaController.h"
#include "logincommands/LoginCommandsFixture.h"
#include "model/HVRClock.h"

using namespace engine;

namespace {

class CommonCommandsTest : public CommandsTest {
protected:
    void TearDown() override {
        g_theBranchLinkData.clear();
        g_theBranchLinkUrl.clear();
        HVRLuaController::backCMD("", nullptr);
        CommandsTest::TearDown();
    }
};

TEST_F(CommonCommandsTest, DigestIsLowerCaseHexMd5) {
    EXPECT_EQ(HVRCommonUtils::md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(HVRCommonUtils::md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(CommonCommandsTest, LuaCommandSendsOnlyEntriesWithAKeyAndHandsTheReplyToTheScript) {
    HVRClock::setDeviceTime(1700000000);
    Dictionary* info = Dictionary::create();
    info->setObject(String::create("7"), "itemId");
    info->setObject(String::create("lost"), "");
    HVRLuaController::sendCMD("lua.shop.buy", info);

    ASSERT_EQ(waiting().size(), 1u);
    CommandBase* command = waiting().front().get();
    Dictionary* sent = command->getData();
    EXPECT_EQ(sent->count(), 2u);
    EXPECT_EQ(sent->valueForKey("itemId")->getString(), "7");
    EXPECT_TRUE(sent->objectForKey("cmdBaseTime"));

    // Another name, or the right name without params, is not the script's reply.
    EXPECT_FALSE(command->handleRecieve(makeReply({{"cmd", "lua.shop"}, {"params", {{"a", "1"}}}})));
    EXPECT_FALSE(command->handleRecieve(makeReply({{"cmd", "lua.shop.buy"}})));
    EXPECT_EQ(HVRLuaController::getCMDParams("lua.shop.buy"), nullptr);

    Dictionary* reply = makeReply({{"cmd", "lua.shop.buy"}, {"params", {{"errorCode", "E1"}}}});
    EXPECT_TRUE(command->handleRecieve(reply));
    Dictionary* back = HVRLuaController::getCMDParams("lua.shop.buy");
    ASSERT_NE(back, nullptr);
    // No error handling: the script sees the error code with its own info and the time stamp.
    EXPECT_EQ(back->valueForKey("errorCode")->getString(), "E1");
    EXPECT_EQ(back->objectForKey("infoDic"), info);
    EXPECT_EQ(back->valueForKey("addingTime")->getString(),
              std::to_string(HVRGlobalData::shared()->getTimeStamp()));
    HVRClock::useSystemClock();
}

TEST_F(CommonCommandsTest, LuaCommandWithoutInfoSendsOnlyTheTime) {
    LuaCommand command("lua.ping", nullptr);
    EXPECT_EQ(command.getData()->count(), 1u);
    ASSERT_NE(command.getInfo(), nullptr);
    EXPECT_EQ(command.getInfo()->count(), 0u);
}

TEST_F(CommonCommandsTest, SimpleCommandErrorShowsTheRawCodeAndFailsWithCodeFour) {
    auto* log = new ResultLog();
    auto* command = new SimpleCommand("alliance.sign", 1, nullptr);
    command->setCallback(log->callback());
    command->setNotifyKey("sign_done");
    PostLog posts({"sign_done"});

    EXPECT_FALSE(command->handleRecieve(makeReply({{"cmd", "alliance.sign.x"}})));
    EXPECT_TRUE(command->handleRecieve(makeReply({{"cmd", "alliance.sign"}, {"params", {{"errorCode", "E100001"}}}})));
    // The code itself, not its text ("E100001" has a text in the table).
    EXPECT_EQ(shownMessage(), "E100001");
    ASSERT_EQ(log->codes.size(), 1u);
    EXPECT_EQ(log->codes[0], NetResult::kServerError);
    EXPECT_EQ(log->data[0].get(), nullptr);
    EXPECT_EQ(posts.count("sign_done"), 0);
    command->release();
    log->release();
}

TEST_F(CommonCommandsTest, SimpleCommandSuccessHandsTheParamsAndPostsTheKey) {
    auto* log = new ResultLog();
    auto* command = new SimpleCommand("alliance.sign");
    command->setSuccessCallback(log->callback());
    command->setNotifyKey("sign_done");
    PostLog posts({"sign_done"});
    log->whenCalled = [&posts] { EXPECT_EQ(posts.count("sign_done"), 0) << "the callback runs first"; };

    // An empty "errorCode" is a success.
    Dictionary* reply = makeReply({{"cmd", "alliance.sign"}, {"params", {{"errorCode", ""}, {"day", "3"}}}});
    EXPECT_TRUE(command->handleRecieve(reply));
    ASSERT_EQ(log->codes.size(), 1u);
    EXPECT_EQ(log->codes[0], NetResult::kSuccess);
    EXPECT_EQ(log->data[0].get(), reply->objectForKey("params"));
    EXPECT_EQ(command->getParams(), reply->objectForKey("params"));
    EXPECT_EQ(posts.count("sign_done"), 1);
    EXPECT_EQ(shownMessage(), "");
    command->release();
    log->release();
}

TEST_F(CommonCommandsTest, SimpleCommandWithoutParamsSucceedsWithEmptyParams) {
    auto* log = new ResultLog();
    SimpleCommand command("user.ping");
    command.setSuccessCallback(log->callback());
    EXPECT_TRUE(command.handleRecieve(makeReply({{"cmd", "user.ping"}})));
    ASSERT_EQ(log->codes, std::vector<int>{NetResult::kSuccess});
    ASSERT_NE(command.getParams(), nullptr);
    EXPECT_EQ(command.getParams()->count(), 0u);
    log->release();
}

TEST_F(CommonCommandsTest, BranchRepliesMarkTheLinkUnderADigestKey) {
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("game_uid", "1001");
    store->setStringForKey("BranchLinkData", "{\"from\":\"x\"}");
    // Outside text that names a stored setting must not overwrite it.
    g_theBranchLinkData = "game_uid";
    g_theBranchLinkUrl = "https://link.example/abc";

    SimpleCommand link("Branch.LinkData");
    EXPECT_TRUE(link.handleRecieve(makeReply({{"cmd", "Branch.LinkData"}, {"params", nlohmann::json::object()}})));
    EXPECT_EQ(store->getStringForKey("game_uid"), "1001");
    EXPECT_EQ(store->getStringForKey("BranchLinkData"), "");
    EXPECT_EQ(store->getStringForKey("branch_link_" + HVRCommonUtils::md5Hex("game_uid")), "OK");
    EXPECT_EQ(SimpleCommand::branchMarkKey("game_uid"), "branch_link_" + HVRCommonUtils::md5Hex("game_uid"));

    SimpleCommand invite("Branch.Invite");
    invite.putParam("url", String::create(g_theBranchLinkUrl));
    EXPECT_TRUE(invite.handleRecieve(makeReply({{"cmd", "Branch.Invite"}})));
    EXPECT_EQ(store->getStringForKey(SimpleCommand::branchMarkKey(g_theBranchLinkUrl)), "OK");
    EXPECT_EQ(store->getStringForKey(g_theBranchLinkUrl), "");

    // A failed reply marks nothing.
    g_theBranchLinkData = "other";
    SimpleCommand failed("Branch.LinkData");
    EXPECT_TRUE(failed.handleRecieve(makeReply({{"cmd", "Branch.LinkData"}, {"params", {{"errorCode", "x"}}}})));
    EXPECT_EQ(store->getStringForKey(SimpleCommand::branchMarkKey("other")), "");
}

TEST_F(CommonCommandsTest, BindGaidCarriesTheIdAndClaimsItsName) {
    UserBindGaidCommand command("ad-1");
    EXPECT_EQ(command.getCommand(), "bind.gaid");
    EXPECT_EQ(command.getData()->valueForKey("gaid")->getString(), "ad-1");
    EXPECT_FALSE(command.handleRecieve(makeReply({{"cmd", "bind.gaid.x"}})));
    EXPECT_TRUE(command.handleRecieve(makeReply({{"cmd", "bind.gaid"}})));
}

}  // namespace
