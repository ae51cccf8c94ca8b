/*
 * Drives the logout and new-account replies through the reload they start and compares game data,
 * stored settings and controllers around it. Handling a reply only arranges the reload: the game
 * data stays as it was until the next step, so checks on either side of step see different data.
 * The fixture fills the data with recognisable values, and expectReloaded states which of them
 * survive. A reply that lacks zoneName or carries an error must start no reload.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRConnectionNotifications.h"
#include "Ext/HVRDevice.h"
#include "command/AccountCommands.h"
#include "command/CommonCommands.h"
#include "command/LoginCommands.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRChatController.h"
#include "controller/HVRCompTimeForPlayController.h"
#include "controller/HVRFoodShopController.h"
#include "controller/HVRGCMRdController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSocialController.h"
#include "logincommands/LoginCommandsFixture.h"

using namespace engine;

namespace {

// Each test starts from the same filled game data, so a value that later reads as empty or 0 was
// dropped by the reload rather than never set.
class LogoutReloadTest : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        fillGameData();
    }
    void TearDown() override {
        // These two are globals outside the shared game data, so a text left by one test would
        // still be there for the next.
        g_theBranchLinkData.clear();
        g_theBranchLinkUrl.clear();
        CommandsTest::TearDown();
    }

    // Values the reload keeps and values it drops.
    static void fillGameData() {
        HVRGlobalData* data = HVRGlobalData::shared();
        data->gcmRegisterId = "gcm-1";
        data->serverId = 12;
        data->country = "DE";
        data->artStyle = 2;
        data->publishRegion = "market_global";
        data->clientVersion = "1.2.3";
        data->loginSent = true;
        data->platformUid = "pf-9";
        // Tests use energy as a marker: 40 means the old data is still in place, 0 that the reload
        // has run.
        data->energy = 40;
        data->adReferrer = "ref-1";
        data->playerInfo.allianceInfo.abbr = "ABC";
        HVRChatController::getInstance()->setBanTime(600);
    }
    static void expectReloaded() {
        HVRGlobalData* data = HVRGlobalData::shared();
        EXPECT_EQ(data->gcmRegisterId, "gcm-1");
        EXPECT_EQ(data->serverId, 12);
        EXPECT_EQ(data->country, "DE");
        EXPECT_EQ(data->artStyle, 2);
        EXPECT_EQ(data->publishRegion, "market_global");
        // The loading scene that the reload builds stores the app's version name again.
        EXPECT_EQ(data->clientVersion, HVRDevice::getVersionName());
        EXPECT_TRUE(data->loginSent);
        EXPECT_EQ(data->platformUid, "pf-9");
        EXPECT_EQ(data->energy, 0);
        EXPECT_EQ(data->adReferrer, "");
        EXPECT_EQ(data->playerInfo.allianceInfo.abbr, "");
        EXPECT_EQ(HVRChatController::getInstance()->getBanTime(), 0);
        EXPECT_TRUE(HVRNetController::shared()->getIsLogout());
        EXPECT_TRUE(HVRNetController::shared()->getIsChangingServer());
        EXPECT_TRUE(ChatServiceTarvel::isAccountChanged);
        EXPECT_EQ(HVRSceneController::getInstance()->getCurrentSceneId(), 0);
    }
};

TEST_F(LogoutReloadTest, ReplyWithoutZoneNameChangesNothing) {
    auto* log = new ResultLog();
    auto* command = new LogoutCommand();
    command->setCallback(log->callback());
    // The name is compared before the content, so a zoneName in a login reply does not help.
    EXPECT_FALSE(command->handleRecieve(makeReply({{"cmd", "login"}, {"params", {{"zoneName", "HVR"}}}})));
    // Claimed because the name fits, but without zoneName there is neither a callback nor a
    // reload.
    EXPECT_TRUE(command->handleRecieve(makeReply({{"cmd", "logout"}, {"params", {{"isReLogin", "true"}}}})));
    command->release();
    // Three steps give a deferred reload the time to run, so unchanged data afterwards means that
    // none was arranged.
    step(0.1f, 3);
    EXPECT_TRUE(log->codes.empty());
    EXPECT_EQ(HVRGlobalData::shared()->energy, 40);
    EXPECT_FALSE(HVRNetController::shared()->getIsLogout());
    EXPECT_FALSE(ChatServiceTarvel::isAccountChanged);
    log->release();
}

TEST_F(LogoutReloadTest, ReplyWithZoneNameReloadsAfterTheCommandIsGone) {
    auto* log = new ResultLog();
    auto* command = new LogoutCommand();
    command->setCallback(log->callback());
    // The callback runs before the session and the game data are reset.
    HVRGlobalData* before = HVRGlobalData::shared();
    // The check runs inside the callback, since looking afterwards could not tell whether the
    // callback came before the reset. Comparing with the old pointer also shows that the data
    // object has not been swapped yet.
    log->whenCalled = [before] {
        EXPECT_FALSE(HVRNetController::shared()->getIsLogout());
        EXPECT_EQ(HVRGlobalData::shared(), before);
        EXPECT_EQ(HVRGlobalData::shared()->energy, 40);
    };
    EXPECT_TRUE(command->handleRecieve(makeReply({{"cmd", "logout"}, {"params", {{"zoneName", "HVR"}}}})));
    // A second reply before the reload runs does not reload twice.
    EXPECT_TRUE(command->handleRecieve(makeReply({{"cmd", "logout"}, {"params", {{"zoneName", "HVR"}}}})));
    // The session drops the command at once; the reload keeps it until it has run.
    command->release();
    // Both replies have been handled by now, yet nothing is reset before the next step.
    EXPECT_EQ(HVRGlobalData::shared()->energy, 40);
    EXPECT_FALSE(HVRNetController::shared()->getIsLogout());

    step(0.03f);
    EXPECT_EQ(log->codes, std::vector<int>{NetResult::kSuccess});
    EXPECT_EQ(log->data[0].get(), nullptr);
    expectReloaded();
    // Further steps would let a second callback show up; the count stays at 1.
    step(0.03f, 3);
    EXPECT_EQ(log->codes.size(), 1u);
    log->release();
}

TEST_F(LogoutReloadTest, ReloadEmptiesTheFeatureRecords) {
    // Each controller gets a value that differs from its fresh state, so the checks below can tell
    // an emptied record from one that survived.
    HVRActivityController::getInstance()->currentEvent.id = "score";
    HVRGCMRdController::getInstance()->initGCMRewardData(makeReply({{"pushActivity", {{{"actId", "a1"}}}}}));
    HVRCompTimeForPlayController::getInstance()->setTaskTimer("70011");
    HVRFoodShopController::getInstance()->endTime = 500;
    HVRSocialController* mine = HVRSocialController::getInstance();
    mine->miner = 3;
    mine->level = 4;
    mine->mineTime = 900;
    // Called directly, without a reply or a command object; the step that follows lets the
    // deferred work run.
    LogoutCommand::reloadLocally("hvr", true);
    step(0.03f);
    expectReloaded();
    // The next account's login set may come without a mine: nothing of this one's is left.
    HVRCommonUtils::initActivity(makeReply({{"activity", "none"}}));
    // The controller is looked up again, because a pointer taken before the reload need not be the
    // current instance.
    mine = HVRSocialController::getInstance();
    EXPECT_EQ(std::make_tuple(mine->miner, mine->level, mine->mineTime), std::make_tuple(0, 0, 0.0));
    EXPECT_EQ(HVRActivityController::getInstance()->currentEvent.id, "");
    EXPECT_TRUE(HVRGCMRdController::getInstance()->gcmRewards.empty());
    EXPECT_TRUE(HVRCompTimeForPlayController::getInstance()->taskTimer.empty());
    EXPECT_EQ(HVRFoodShopController::getInstance()->endTime, 0);
}

TEST_F(LogoutReloadTest, NewAccountConstructorSendsConfirmOnlyInModeTwo) {
    // The first argument goes out as old and the second is the mode: mode 1 sends no confirm, mode
    // 2 adds it with the value 1.
    NewACCCommand plain(1, 1);
    EXPECT_EQ(dynamic_cast<Integer*>(plain.getData()->objectForKey("old"))->getValue(), 1);
    EXPECT_EQ(plain.getData()->objectForKey("confirm"), nullptr);
    NewACCCommand confirmed(0, 2);
    EXPECT_EQ(dynamic_cast<Integer*>(confirmed.getData()->objectForKey("confirm"))->getValue(), 1);
}

TEST_F(LogoutReloadTest, NewAccountErrorOnlyWarns) {
    UserDefault::getInstance()->setStringForKey("game_uid", "1001");
    PostLog posts({notice::kRetWarningAccount});
    NewACCCommand command(1, 1);
    EXPECT_FALSE(command.handleRecieve(makeReply({{"cmd", "new_account.x"}})));
    // An empty errorCode still counts as an error: the reply is claimed and the warning posted
    // once, but the stored account stays.
    EXPECT_TRUE(command.handleRecieve(makeReply({{"cmd", "new_account"}, {"params", {{"errorCode", ""}}}})));
    EXPECT_EQ(posts.count(notice::kRetWarningAccount), 1);
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("game_uid"), "1001");
    // No clean-up command is queued either, unlike on the successful path.
    EXPECT_TRUE(waiting().empty());
    step(0.03f);
    EXPECT_FALSE(HVRNetController::shared()->getIsLogout());
}

TEST_F(LogoutReloadTest, NewAccountForgetsTheAccountAndReloads) {
    UserDefault* store = UserDefault::getInstance();
    // Each key gets a value first, because a key that was absent from the start would also read as
    // an empty text.
    for (const char* key : {"account_uuid", "server_id", "game_uid", "account_ip", "account_zone", "account_info",
                            "BranchLinkData", "Guide_Fake", "zombieGuide", "onZombieGuide", "firstOpenAlliance",
                            "Rescued", "ForecastGuide", "onFixWatchTower", "hideQuestGuide"})
        store->setStringForKey(key, "old");
    store->setIntegerForKey("account_port", 9933);
    store->setIntegerForKey("user_shili", 2);
    store->setBoolForKey("TASK_TIPS_ON", false);
    // The link text is deliberately the name of another stored key. Were the mark stored under the
    // text itself, account_ip could read OK, while the loop below expects it to be empty.
    g_theBranchLinkData = "account_ip";
    g_theBranchLinkUrl = "https://link.example/abc";

    NewACCCommand command(1, 1);
    EXPECT_TRUE(command.handleRecieve(makeReply({{"cmd", "new_account"}, {"params", {{"old", "1"}}}})));

    // onFixWatchTower and hideQuestGuide are left out here, as they end with fixed texts instead
    // of empty ones.
    for (const char* key : {"account_uuid", "server_id", "game_uid", "account_ip", "account_zone", "account_info",
                            "BranchLinkData", "Guide_Fake", "zombieGuide", "onZombieGuide", "firstOpenAlliance",
                            "Rescued", "ForecastGuide"})
        EXPECT_EQ(store->getStringForKey(key), "") << key;
    // A missing key would give the default -1, so 0 shows that the port was written and not just
    // removed.
    EXPECT_EQ(store->getIntegerForKey("account_port", -1), 0);
    EXPECT_EQ(store->getStringForKey("onFixWatchTower"), "watchTowerUnFixed");
    EXPECT_EQ(store->getStringForKey("hideQuestGuide"), "hideQuest");
    EXPECT_EQ(store->getStringForKey("firstEquipment"), "firstEquipment");
    EXPECT_EQ(store->getStringForKey("firstGoWorld"), "firstGoWorld");
    EXPECT_EQ(store->getStringForKey("firstEnterBook"), "firstEnterBook");
    // The default handed in is false, so true can only come from the store.
    EXPECT_TRUE(store->getBoolForKey("TASK_TIPS_ON", false));
    EXPECT_EQ(store->getIntegerForKey("user_shili", -1), 0);
    // The deep-link marks sit under digest keys; the texts themselves are forgotten.
    EXPECT_EQ(store->getStringForKey(SimpleCommand::branchMarkKey("account_ip")), "OK");
    EXPECT_EQ(store->getStringForKey(SimpleCommand::branchMarkKey("https://link.example/abc")), "OK");
    EXPECT_EQ(g_theBranchLinkData, "");
    EXPECT_EQ(g_theBranchLinkUrl, "");
    // Already set while the reply is handled, before the step that reloads.
    EXPECT_TRUE(ChatServiceTarvel::isAccountChanged);
    EXPECT_TRUE(logContains("cancel all notice , new account !"));
    // Success queues exactly one follow-up command, and it is waiting before the reload runs.
    EXPECT_EQ(waitingNames(), std::vector<std::string>{"user.clean.post"});

    step(0.03f);
    expectReloaded();
}

TEST_F(LogoutReloadTest, UserCleanPostClaimsOnlyItsName) {
    UserCleanPostCommand command;
    EXPECT_EQ(command.getData()->count(), 1u);
    // user.clean is a prefix of the command's name and is still refused: the whole name has to
    // match.
    EXPECT_FALSE(command.handleRecieve(makeReply({{"cmd", "user.clean"}})));
    EXPECT_TRUE(command.handleRecieve(makeReply({{"cmd", "user.clean.post"}})));
}

}  // namespace
