#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/AccountFixture.h"
#include "command/AccountCommands.h"
#include "command/EventCommands.h"
#include "controller/HVRGMController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSocialController.h"
#include "controller/HVRTaskController.h"
#include "model/HVRHeroInfo.h"
#include "platform/Log.h"
#include "support/LocalTables.h"

using namespace engine;

namespace {

const char* const kAccountKeys[] = {"game_uid", "account_ip", "account_zone", "account_uuid", "facebookUserID",
                                    "FaceBook_Name", "googlePlayID", "googlePlayName", "custom_uid", "device_uid"};

class AccountCommandsTest : public AccountFixture {
protected:
    // Every account key set to "old", the port to 1234.
    static void fillAccountKeys() {
        for (const char* key : kAccountKeys) store()->setStringForKey(key, "old");
        store()->setIntegerForKey("account_port", 1234);
        store()->flush();
    }
    static std::map<std::string, std::string> accountKeys() {
        std::map<std::string, std::string> keys;
        for (const char* key : kAccountKeys) keys[key] = stored(key);
        keys["account_port"] = std::to_string(store()->getIntegerForKey("account_port"));
        return keys;
    }
    // A switch to "u9" on zone HVR9 of this server, offered by a Facebook login.
    nlohmann::json otherAccount() const {
        return {{"gameUid", "u9"},       {"ip", "127.0.0.1"},         {"port", std::to_string(server.port())},
                {"zone", "HVR9"},        {"uuid", "uu9"},             {"gameUserName", "Other"},
                {"gameUserLevel", "21"}};
    }
    static UserBindCommand* facebookSwitch() { return new UserBindCommand("", "fb-9", "", "", "", 2, "", "Ann"); }
};

// Each type empties its own keys and names its provider; the hint shows for every success.
TEST_F(AccountCommandsTest, BindCancelEmptiesTheKeysOfItsType) {
    struct Case {
        const char* type;
        std::vector<const char*> emptied;
        const char* provider;  ///< null: nothing posted
    };
    const Case cases[] = {
        {"0", {"device_uid"}, "de"},
        {"1", {"facebookUserID", "FaceBook_Name"}, "fb"},
        {"2", {"googlePlayID", "googlePlayName"}, "gp"},
        {"3", {"custom_uid"}, "cu"},
        {"4", {"googlePlayID", "googlePlayName"}, "gp"},
        {"9", {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        fillAccountKeys();
        forgetPosts();
        removeHintCards();
        sendAndSettle(new UserBindCancelCommand(c.type));
        EXPECT_EQ(lastSent("bind.cancel")["type"], c.type);
        EXPECT_EQ(shownHintText(), "[105293]");
        std::map<std::string, std::string> expected;
        for (const char* key : kAccountKeys) expected[key] = "old";
        expected["account_port"] = "1234";
        for (const char* key : c.emptied) expected[key] = "";
        EXPECT_EQ(accountKeys(), expected);
        EXPECT_EQ(posts.objectsOf(notice::kUserBindCancel),
                  c.provider ? std::vector<std::string>{c.provider} : std::vector<std::string>{});
    }
}

TEST_F(AccountCommandsTest, ARefusedOrParamlessReleaseChangesNothing) {
    fillAccountKeys();
    ASSERT_TRUE(server.useScriptedError("bind.cancel", true));
    sendAndSettle(new UserBindCancelCommand("1"));
    EXPECT_EQ(shownNotice(), "[E100001]");
    EXPECT_EQ(stored("facebookUserID"), "old");

    auto* command = new UserBindCancelCommand("1");
    EXPECT_TRUE(command->handleRecieve(makeReply({{"cmd", "bind.cancel"}})));
    command->release();
    EXPECT_EQ(stored("facebookUserID"), "old");
    EXPECT_EQ(posts.count(notice::kUserBindCancel), 0);
}

// The switch asks twice, a second apart, and then moves the device to the other account: its keys
// stored, the notices cancelled, "user.clean.post" sent, the connection pointed at its server and
// the reload run into the loading scene, which logs in to that zone.
TEST_F(AccountCommandsTest, SwitchAsksTwiceThenStoresTheOtherAccountAndReloads) {
    fillAccountKeys();
    store()->setStringForKey("tmpFaceBook_Name", "Ann");
    server.setReply("user.bind", otherAccount());
    sendAndSettle(facebookSwitch());
    EXPECT_EQ(lastSent("user.bind")["optType"], 2);
    const std::string indent(10, ' ');
    EXPECT_EQ(shownNotice(), "[105296]\n" + indent + "[105297]  Other\n" + indent + "[105298]  21\n[105286]\n");
    takeHostCalls();
    openNotice()->keyPressedBtnOk();
    step(0.5f);
    EXPECT_EQ(openNotice(), nullptr) << "the second question waits a second";
    step(0.6f);
    ASSERT_EQ(shownNotice(), "[105294]");
    EXPECT_EQ(stored("game_uid"), "old");

    openNotice()->keyPressedBtnOk();
    EXPECT_EQ(stored("game_uid"), "u9");
    EXPECT_EQ(stored("account_ip"), "127.0.0.1");
    EXPECT_EQ(store()->getIntegerForKey("account_port"), server.port());
    EXPECT_EQ(stored("account_zone"), "HVR9");
    EXPECT_EQ(stored("account_uuid"), "uu9");
    EXPECT_EQ(stored("facebookUserID"), "fb-9");
    EXPECT_EQ(stored("FaceBook_Name"), "Ann");
    EXPECT_EQ(stored("googlePlayID"), "");
    EXPECT_EQ(callsOf(takeHostCalls(), "cancelNotification"), std::vector<std::string>{"cancelNotification|-1"});
    EXPECT_TRUE(server.waitForReceived("user.clean.post", 5000));
    EXPECT_EQ(net()->getZone(), "HVR9");
    EXPECT_EQ(posts.count(notice::kUserBindCancel), 0);

    step(0.05f);
    EXPECT_EQ(HVRSceneController::getInstance()->getCurrentSceneId(), 0);
    // The loading scene logs in with the stored account, to the other account's zone.
    EXPECT_TRUE(pumpUntilDelivered([&] {
        for (const nlohmann::json& frame : framesOf("login"))
            if (frame.value("zone", std::string()) == "HVR9") return true;
        return false;
    }));
}

TEST_F(AccountCommandsTest, ACancelInEitherQuestionKeepsTheAccount) {
    for (bool second : {false, true}) {
        SCOPED_TRACE(second ? "the second question" : "the first question");
        fillAccountKeys();
        forgetPosts();
        server.setReply("user.bind", otherAccount());
        sendAndSettle(facebookSwitch());
        if (second) {
            openNotice()->keyPressedBtnOk();
            step(1.1f);
            ASSERT_EQ(shownNotice(), "[105294]");
        }
        ASSERT_NE(openNotice(), nullptr);
        openNotice()->keypressedBtnCancel();
        step(0.1f);
        EXPECT_EQ(posts.objectsOf(notice::kUserBindCancel), std::vector<std::string>{"fb"});
        std::map<std::string, std::string> expected;
        for (const char* key : kAccountKeys) expected[key] = "old";
        expected["account_port"] = "1234";
        EXPECT_EQ(accountKeys(), expected);
        EXPECT_EQ(HVRSceneController::getInstance()->getCurrentSceneId() == 0, false);
    }
}

// A reply naming another account without a server to reach it switches nothing.
TEST_F(AccountCommandsTest, AnotherAccountWithoutAnAddressIsNoSwitch) {
    const std::vector<nlohmann::json> replies = {
        {{"gameUid", "u9"}, {"port", "9933"}, {"zone", "HVR9"}},
        {{"gameUid", "u9"}, {"ip", "127.0.0.1"}, {"zone", "HVR9"}},
        {{"gameUid", "u9"}, {"ip", "127.0.0.1"}, {"port", "99999"}, {"zone", "HVR9"}},
        {{"gameUid", "u9"}, {"ip", "127.0.0.1"}, {"port", "9933"}},
        {{"gameUid", "u9"}, {"ip", "bad host;rm"}, {"port", "9933"}, {"zone", "HVR9"}},
    };
    for (const nlohmann::json& reply : replies) {
        SCOPED_TRACE(reply.dump());
        fillAccountKeys();
        forgetPosts();
        server.setReply("user.bind", reply);
        sendAndSettle(facebookSwitch());
        EXPECT_EQ(openNotice(), nullptr);
        EXPECT_EQ(posts.objectsOf(notice::kUserBindCancel), std::vector<std::string>{"fb"});
        EXPECT_EQ(stored("game_uid"), "old");
    }
}

// "status" decides a reply without another account; a refused mail login (1, 2) is a cancel.
TEST_F(AccountCommandsTest, BindStatusDecidesBetweenBindAndCancel) {
    struct Case {
        const char* label;
        int status;
        int optType;
        const char* notice;          ///< the open notice after the reply; empty: none
        std::vector<std::string> ok;  ///< "UserBindOK" posts (as texts)
        std::vector<std::string> cancels;
    };
    const Case cases[] = {
        {"bound", 0, 1, "", {""}, {}},
        {"not confirmed", 1, 1, "email not confirm!", {}, {"fb"}},
        {"wrong password", 2, 1, "passsword error!", {}, {"fb"}},
        {"other status", 3, 1, "", {}, {}},
        {"switch without account", 0, 2, "[105299]", {}, {"fb"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        HVRDialogController::getInstance()->removeAllDialog();
        removeHintCards();
        fillAccountKeys();
        store()->setStringForKey("facebookUserID", "");
        store()->setStringForKey("tmpFaceBook_Name", "Ann");
        data()->playerInfo.bindFlag = false;
        forgetPosts();
        server.setReply("user.bind", {{"status", std::to_string(c.status)}});
        sendAndSettle(new UserBindCommand("", "fb-1", "", "", "", c.optType, "", "Ann"));
        EXPECT_EQ(shownNotice(), c.notice);
        EXPECT_EQ(posts.objectsOf(notice::kUserBindOK), c.ok);
        EXPECT_EQ(posts.objectsOf(notice::kUserBindCancel), c.cancels);
        const bool bound = !c.ok.empty();
        EXPECT_EQ(data()->playerInfo.bindFlag, bound);
        EXPECT_EQ(stored("facebookUserID"), bound ? "fb-1" : "");
        EXPECT_EQ(stored("FaceBook_Name"), bound ? "Ann" : "old");
        EXPECT_EQ(shownHintText(), bound ? "[105290]" : "");
        EXPECT_EQ(stored("custom_uid"), c.status != 0 ? "" : "old");
    }
}

// A refusal names the provider: 105291 for a bind, 105275 with the service for a switch.
TEST_F(AccountCommandsTest, ABindErrorShowsItsTextAndCancels) {
    ASSERT_TRUE(server.useScriptedError("user.bind", true));
    sendAndSettle(new UserBindCommand("gp-1", "", "", "", "", 1, "Gee", ""));
    EXPECT_EQ(shownNotice(), "[105291]");
    EXPECT_EQ(posts.objectsOf(notice::kUserBindCancel), std::vector<std::string>{"gp"});
    HVRDialogController::getInstance()->removeAllDialog();
    sendAndSettle(new UserBindCommand("gp-1", "", "", "", "", 2, "Gee", ""));
    EXPECT_EQ(shownNotice(), "[105275 [105270]]");
    // A mail binding's cancel empties the mail account.
    HVRDialogController::getInstance()->removeAllDialog();
    store()->setStringForKey("custom_uid", "a@b.c");
    sendAndSettle(new UserBindCommand("", "", "", "a@b.c", "", 1, "", ""));
    EXPECT_EQ(posts.objectsOf(notice::kUserBindCancel), (std::vector<std::string>{"gp", "gp", "cu"}));
    EXPECT_EQ(stored("custom_uid"), "");
}

// The password reaches the server and is then kept nowhere: not in the command, the log or the store.
TEST_F(AccountCommandsTest, ThePasswordLeavesWithTheRequestOnly) {
    std::vector<std::string> lines;
    setLogSink([&](const std::string& line) { lines.push_back(line); });
    server.setReply("user.bind", {{"status", "2"}});
    auto* command = new UserBindCommand("", "", "", "a@b.c", "s3cret-pw", 1, "", "");
    command->retain();
    sendAndSettle(command);
    setLogSink(nullptr);
    EXPECT_EQ(lastSent("user.bind")["pass"], "s3cret-pw");
    EXPECT_EQ(command->getData()->objectForKey("pass"), nullptr);
    command->release();
    for (const std::string& line : lines) EXPECT_EQ(line.find("s3cret-pw"), std::string::npos) << line;
    for (const char* key : kAccountKeys) EXPECT_NE(stored(key), "s3cret-pw") << key;
    const std::vector<std::string> order = {"googlePlay", "facebook", "deviceId", "mail", "pass", "optType",
                                            "googleAccountName", "facebookAccountName"};
    for (const std::string& key : order) EXPECT_TRUE(lastSent("user.bind").contains(key)) << key;
}

// "user.lv": troops by id (entries without one skipped), queues, resources, generals, quests,
// marches, gold and the mine.
TEST_F(AccountCommandsTest, LevelUpReplyUpdatesTheRecordsItNames) {
    HVRGlobalData* game = data();
    game->soldiers["107001"].free = 5;
    game->playerInfo.gold = 10;
    game->lordGenerals["g-1"].level = 3;
    server.setReply("user.lv",
                    {{"army", {{{"id", "107001"}, {"free", "40"}}, {{"free", "999"}}}},
                     {"fort", {{{"id", "300001"}, {"free", "7"}}, "not a record"}},
                     {"missile", {{{"id", "500001"}, {"free", "2"}}}},
                     {"resource", {{"wood", "900"}, {"food", "800"}}},
                     {"userGenerals", {{{"uuid", "g-1"}, {"level", "4"}}, {{"uuid", "g-2"}, {"level", "1"}}, {{"level", "9"}}}},
                     {"task", {{{"id", "t1"}}}},
                     {"gold", "321"},
                     {"mine", {{"miner", "4"}, {"xml_miner", "5"}}}});
    sendAndSettle(new UserLevelCommand());
    EXPECT_EQ(game->soldiers.size(), 1u);
    EXPECT_EQ(game->soldiers["107001"].free, 40);
    EXPECT_EQ(game->forts.size(), 1u);
    EXPECT_EQ(game->forts["300001"].free, 7);
    EXPECT_EQ(game->missiles["500001"].free, 2);
    EXPECT_EQ(game->resources.wood, 900);
    EXPECT_EQ(game->resources.food, 800);
    EXPECT_EQ(game->lordGenerals.size(), 2u);
    EXPECT_EQ(game->lordGenerals["g-1"].level, 4);
    EXPECT_EQ(game->lordGenerals["g-2"].level, 1);
    EXPECT_EQ(game->playerInfo.gold, 321);
    EXPECT_EQ(HVRSocialController::getInstance()->miner, 4);
    EXPECT_EQ(HVRSocialController::getInstance()->xml_miner, 5);

    // Without "task" the quests are rebuilt from nothing; a "resource" that is no dictionary and a
    // "gold" that is no number change nothing.
    server.setReply("user.lv", {{"resource", "plenty"}, {"gold", "lots"}});
    sendAndSettle(new UserLevelCommand());
    EXPECT_EQ(game->resources.wood, 900);
    EXPECT_EQ(game->playerInfo.gold, 321);
    EXPECT_TRUE(HVRTaskController::getInstance()->getActiveQuests().empty());
}

// The claimed level counts up; the delay notice only while a lower level with a reward is left.
TEST_F(AccountCommandsTest, LevelRewardCountsTheLevelAndTellsOfRewardsLeft) {
    loadLocalTables(nullptr,
                    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<tables>\n<Group id=\"level\">"
                    "<ItemSpec id=\"100101\" level_item=\"200001\"/><ItemSpec id=\"100102\" level_item=\"\"/>"
                    "<ItemSpec id=\"100103\" level_item=\"200002\"/></Group>\n</tables>\n");
    struct Case {
        int claimed;
        int level;
        bool delay;
    };
    const Case cases[] = {{0, 3, true}, {1, 5, false}, {2, 3, false}, {2, 9, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.claimed) + " claimed at level " + std::to_string(c.level));
        forgetPosts();
        data()->levelUpReward = c.claimed;
        data()->playerInfo.level = c.level;
        data()->resources.wood = 0;
        sendAndSettle(new UserLevelRewardCommand(c.claimed + 2));
        EXPECT_EQ(lastSent("levelUp.reward")["level"], c.claimed + 2);
        EXPECT_EQ(data()->levelUpReward, c.claimed + 1);
        EXPECT_EQ(posts.count(notice::kLevelUpRewardDelay), c.delay ? 1 : 0);
        EXPECT_EQ(data()->resources.wood, 1500) << "the reward is granted";
    }
    // At level 3 the guide's front step is refreshed to the level's step.
    data()->foreguideSwitch = true;
    data()->levelUpReward = 0;
    data()->playerInfo.level = 3;
    sendAndSettle(new UserLevelRewardCommand(1));
    EXPECT_EQ(HVRGuideController::getInstance()->getCurrentForeGuideId(), "11000000");
    // An error changes nothing.
    ASSERT_TRUE(server.useScriptedError("levelUp.reward", true));
    sendAndSettle(new UserLevelRewardCommand(2));
    EXPECT_EQ(data()->levelUpReward, 1);
}

// An altar error fails with code 4 (it used to report a success); a success sets the hero recruiting.
TEST_F(AccountCommandsTest, AltarUnlockFailsOnAnError) {
    data()->heroes["300002"].heroStatus = 0;
    auto* log = new ResultLog();
    auto* command = new UnlockAltarHeroCommand("300002");
    command->setCallback(log->callback());
    ASSERT_TRUE(server.useScriptedError("altar.unlock", true));
    sendAndSettle(command);
    EXPECT_EQ(log->codes, std::vector<int>{NetResult::kServerError});
    EXPECT_EQ(shownNotice(), "[E100001]");
    EXPECT_EQ(data()->heroes["300002"].heroStatus, 0);

    ASSERT_TRUE(server.useScriptedError("altar.unlock", false));
    command = new UnlockAltarHeroCommand("300002");
    command->setCallback(log->callback());
    sendAndSettle(command);
    EXPECT_EQ(log->codes, (std::vector<int>{NetResult::kServerError, NetResult::kSuccess}));
    EXPECT_EQ(data()->heroes["300002"].heroStatus, 1);
    EXPECT_GT(data()->heroes["300002"].finishTime, 0);
    log->release();
}

TEST_F(AccountCommandsTest, HiddenCityClaimsOnlyItsCity) {
    auto* log = new ResultLog();
    auto* command = new UnlockHiddenCityCommand(12);
    command->setCallback(log->callback());
    EXPECT_FALSE(command->handleRecieve(makeReply({{"cmd", "scenes.unlock.city"}, {"params", {{"cityId", "13"}}}})));
    EXPECT_FALSE(command->handleRecieve(makeReply({{"cmd", "scenes.unlock.city"}, {"params", {{"x", "1"}}}})));
    EXPECT_TRUE(command->handleRecieve(
        makeReply({{"cmd", "scenes.unlock.city"}, {"params", {{"cityId", "12"}, {"errorCode", ""}}}})));
    EXPECT_EQ(log->codes, std::vector<int>{NetResult::kTimeout});
    command->release();
    command = new UnlockHiddenCityCommand(12);
    command->setCallback(log->callback());
    EXPECT_TRUE(command->handleRecieve(makeReply({{"cmd", "scenes.unlock.city"}, {"params", {{"cityId", "12"}}}})));
    EXPECT_EQ(log->codes, (std::vector<int>{NetResult::kTimeout, NetResult::kSuccess}));
    EXPECT_EQ(command->getData()->count(), 1u);  // "cmdBaseTime" only
    command->release();
    log->release();
}

// A visit's reply makes the visited player's record and lets the clouds go on; an error ends the wait.
TEST_F(AccountCommandsTest, VisitReplyKeepsTheVisitedPlayer) {
    sendAndSettle(new VisitOtherCommand("u2002"));
    EXPECT_EQ(lastSent("visit.other")["uuid"], "u2002");
    ASSERT_NE(data()->visitedPlayer, nullptr);
    EXPECT_EQ(data()->visitedPlayer->name, "Neighbour");
    EXPECT_EQ(data()->visitedPlayer->level, 9);
    EXPECT_EQ(posts.count(notice::kVisitRequestBack), 1);

    ASSERT_TRUE(server.useScriptedError("visit.other", true));
    sendAndSettle(new VisitOtherCommand("u2003"));
    EXPECT_EQ(shownNotice(), "[E100001]");
    EXPECT_EQ(posts.count(notice::kVisitRequestBack), 1);
    EXPECT_FALSE(HVRSceneController::getInstance()->isVisitReplyPending());
}

// "gm.ch.sv": an error changes nothing; a success moves the client to the kept server as a game
// master and reloads.
TEST_F(AccountCommandsTest, GameMasterSwitchWaitsForTheServer) {
    fillAccountKeys();
    HVRGMController::getInstance()->setGMLogin(false);
    ASSERT_TRUE(server.useScriptedError("gm.ch.sv", true));
    sendAndSettle(new GMCommand("127.0.0.1", "HVR5", server.port(), ""));
    EXPECT_EQ(lastSent("gm.ch.sv"), nlohmann::json::object());
    EXPECT_EQ(shownHintText(), "[E100001]");
    EXPECT_EQ(stored("account_zone"), "old");
    EXPECT_FALSE(HVRGMController::getInstance()->isGMLogin());

    ASSERT_TRUE(server.useScriptedError("gm.ch.sv", false));
    sendAndSettle(new GMCommand("127.0.0.1", "HVR5", server.port(), ""));
    EXPECT_EQ(stored("account_zone"), "HVR5");
    EXPECT_EQ(stored("account_ip"), "127.0.0.1");
    EXPECT_EQ(store()->getIntegerForKey("account_port"), server.port());
    EXPECT_EQ(stored("game_uid"), "");
    // The reload's login is the game master's, to the kept zone.
    EXPECT_TRUE(pumpUntilDelivered([&] {
        for (const nlohmann::json& frame : framesOf("login"))
            if (frame.value("zone", std::string()) == "HVR5") return frame["params"].value("gmLogin", 0) == 1;
        return false;
    }));
    EXPECT_EQ(HVRSceneController::getInstance()->getCurrentSceneId(), 0);
}

}  // namespace
