#include <gtest/gtest.h>

#include "Ext/HVRConnectionNotifications.h"
#include "Ext/HVRGATrackingController.h"
#include "Ext/HVRSettings.h"
#include "command/CCBoolean.h"
#include "command/LoginCommands.h"
#include "controller/HVRGMController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRLuaController.h"
#include "logincommands/LoginCommandsFixture.h"
#include "model/HVRClock.h"
#include "support/Md5.h"

using namespace engine;

namespace {

class LoginCommandTest : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        HVRClock::setDeviceTime(1700000000);
        HVRGMController::purgeData();
        HVRGlobalData* data = HVRGlobalData::shared();
        data->gcmRegisterId = "gcm-1";
        data->adReferrer = "ref-1";
        data->publishRegion = "market_global";
        data->platformUid = "pf-9";
        data->parseRegisterId = "parse-2";
        data->country = "DE";
        dialogs();  // made by the first scene switch, as in the app: its notices are shown
    }
    void TearDown() override {
        HVRSettings::reload();
        HVRClock::useSystemClock();
        CommandsTest::TearDown();
    }
    static std::string param(CommandBase& command, const std::string& key) {
        return command.getData()->valueForKey(key)->getString();
    }
};

TEST_F(LoginCommandTest, FirstLoginSendsTheDeviceFactsAndLaterLoginsDoNot) {
    LoginCommand first(5, false);
    Dictionary* sent = first.getData();
    auto* country = dynamic_cast<Integer*>(sent->objectForKey("country"));
    ASSERT_NE(country, nullptr);
    EXPECT_EQ(country->getValue(), 1);
    EXPECT_EQ(HVRGlobalData::shared()->loginCountry, 1);
    // An engine boolean, which the conversion leaves out of what reaches the server.
    auto* suggest = sent->objectForKey("suggestCountry");
    ASSERT_NE(dynamic_cast<Bool*>(suggest), nullptr);
    EXPECT_EQ(dynamic_cast<CCBoolean*>(suggest), nullptr);
    EXPECT_FALSE(dynamic_cast<Bool*>(suggest)->getValue());
    EXPECT_TRUE(sent->objectForKey("mt"));
    EXPECT_EQ(param(first, "phone_screen"), "640.000000*852.000000");
    EXPECT_EQ(param(first, "gcmRegisterId"), "gcm-1");
    EXPECT_EQ(param(first, "referrer"), "ref-1");

    UserDefault::getInstance()->setStringForKey("game_uid", "1001");
    LoginCommand later(5, false);
    for (const char* key : {"country", "suggestCountry", "mt", "phone_screen", "gcmRegisterId", "referrer"})
        EXPECT_EQ(later.getData()->objectForKey(key), nullptr) << key;
    EXPECT_EQ(param(later, "gameUid"), "1001");
}

TEST_F(LoginCommandTest, ParametersOfEveryLogin) {
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("game_uid", "1001");
    store->setStringForKey("account_uuid", "uu-7");
    store->setStringForKey("server_id", "12");
    LoginCommand command(5, false);

    EXPECT_EQ(param(command, "deviceId"), store->getStringForKey("device_uid"));
    EXPECT_EQ(param(command, "pf"), "market_global");
    EXPECT_EQ(param(command, "pfId"), "pf-9");
    EXPECT_EQ(param(command, "fromCountry"), "DE");
    EXPECT_EQ(param(command, "parseRegisterId"), "parse-2");
    EXPECT_EQ(param(command, "platform"), "1");
    EXPECT_EQ(param(command, "uuid"), "uu-7");
    EXPECT_EQ(param(command, "serverId"), "12");
    EXPECT_EQ(param(command, "lang"), "en");
    EXPECT_TRUE(command.getData()->objectForKey("appVersion"));
    EXPECT_TRUE(command.getData()->objectForKey("versionCode"));
    EXPECT_TRUE(command.getData()->objectForKey("googlePlay"));
    EXPECT_EQ(HVRGATrackingController::userServer(), "S12");
    for (const char* key : {"deviceId", "SecurityCode", "pf", "gameUid", "uuid", "serverId", "lang"})
        EXPECT_NE(dynamic_cast<String*>(command.getData()->objectForKey(key)), nullptr) << key;
    EXPECT_TRUE(logContains("LoginCommand__gameUid:1001"));
}

TEST_F(LoginCommandTest, SecurityCodeSignsTimeWithTheConfiguredKeyAndTheGameUid) {
    UserDefault::getInstance()->setStringForKey("game_uid", "1001");
    HVRSettings::set("loginSigningKey", "0123456789abcdef0123456789abcdef");
    LoginCommand command(5, false);
    const std::string time = param(command, "cmdBaseTime");
    const std::string code = param(command, "SecurityCode");
    EXPECT_EQ(code, referenceMd5(time + "0123456789abcdef0123456789abcdef" + "1001"));

    // Built in the same second: the same code; another key: another code.
    LoginCommand twin(5, false);
    EXPECT_EQ(param(twin, "SecurityCode"), code);
    HVRSettings::set("loginSigningKey", "fedcba9876543210fedcba9876543210");
    LoginCommand rekeyed(5, false);
    EXPECT_NE(param(rekeyed, "SecurityCode"), code);

    // Neither the key nor the code is written to the log.
    for (const std::string& line : logLines) {
        EXPECT_EQ(line.find("0123456789abcdef0123456789abcdef"), std::string::npos) << line;
        EXPECT_EQ(line.find(code), std::string::npos) << line;
    }
}

TEST_F(LoginCommandTest, GameMasterFlagIsSentOnce) {
    HVRGMController::getInstance()->setGMLogin(true);
    LoginCommand gm(5, false);
    EXPECT_EQ(dynamic_cast<Integer*>(gm.getData()->objectForKey("gmLogin"))->getValue(), 1);
    EXPECT_FALSE(HVRGMController::getInstance()->isGMLogin());
    LoginCommand next(5, false);
    EXPECT_EQ(dynamic_cast<Integer*>(next.getData()->objectForKey("gmLogin"))->getValue(), 0);
}

TEST_F(LoginCommandTest, UserNameAndAccountInfoComeFromTheStore) {
    UserDefault* store = UserDefault::getInstance();
    LoginCommand command(5, false);
    command.setAccountInfo();
    EXPECT_EQ(command.getData()->objectForKey("mailLoginId"), nullptr);
    store->setStringForKey("game_uid", "1001");
    store->setStringForKey("account_info", "mail@x");
    command.setDefaultUserName();
    command.setAccountInfo();
    EXPECT_EQ(command.getUsername(), "1001");
    EXPECT_EQ(param(command, "mailLoginId"), "mail@x");
    EXPECT_EQ(command.getPassword(), "");
}

TEST_F(LoginCommandTest, SuccessAppliesTheReplyAndEndsTheLogout) {
    HVRNetController::shared()->setIsLogout(true);
    auto* log = new ResultLog();
    LoginCommand command(5, false);
    command.setCallback(log->callback());
    PostLog posts({notice::kLoginSucess});
    const size_t eventsBefore = HVRGATrackingController::sentEvents().size();

    EXPECT_FALSE(command.handleRecieve(makeReply({{"cmd", "login.init"}})));
    // An "errorMessage" outside the four known ones goes on as a success.
    EXPECT_TRUE(command.handleRecieve(makeReply(
        {{"cmd", "login"},
         {"params",
          {{"errorMessage", "E999"}, {"downloadurl", "http://store/app"}, {"updateType", "2"},
           {"fblikeutil", "http://like"}, {"xmlVersion", "1.2"}, {"serverVersion", "3.4"},
           {"luaVersion", "7"}, {"luaCode", "abc"}, {"luazipSize", "100"}, {"luaSize", "300"}}}})));

    HVRGlobalData* data = HVRGlobalData::shared();
    EXPECT_EQ(data->downloadUrl, "http://store/app");
    EXPECT_EQ(data->updateType, 2);
    EXPECT_EQ(data->downloadUrlCdn, "http://store/app");
    EXPECT_EQ(data->fbLikeUrl, "http://like");
    EXPECT_EQ(data->xmlVersion, "1.2");
    EXPECT_EQ(data->serverVersion, "3.4");
    HVRLuaController* lua = HVRLuaController::getInstance();
    EXPECT_EQ(lua->luaVersion, "7");
    EXPECT_EQ(lua->luaCode, "abc");
    EXPECT_EQ(lua->luazipSize, 100);
    EXPECT_EQ(lua->luaSize, 300);
    EXPECT_EQ(log->codes, std::vector<int>{NetResult::kSuccess});
    EXPECT_EQ(log->data[0].get(), nullptr);
    EXPECT_FALSE(HVRNetController::shared()->getIsLogout());
    ASSERT_EQ(HVRGATrackingController::sentEvents().size(), eventsBefore + 1);
    EXPECT_EQ(HVRGATrackingController::sentEvents().back(), "Login");
    EXPECT_EQ(posts.count(notice::kLoginSucess), 1);

    // Without a download address the update type is 0; a cdn address of its own is kept.
    LoginCommand again(5, false);
    EXPECT_TRUE(again.handleRecieve(
        makeReply({{"cmd", "login"}, {"params", {{"updateType", "2"}, {"downloadurlcdn", "http://cdn"}}}})));
    EXPECT_EQ(data->updateType, 0);
    EXPECT_EQ(data->downloadUrlCdn, "http://cdn");
    log->release();
}

struct LoginErrorCase {
    const char* message;
    bool forgetsAccount;
    const char* posted;        ///< notification expected, or null
    bool sendsLogout;
    bool showsDialog;
};

void PrintTo(const LoginErrorCase& c, std::ostream* out) { *out << "errorMessage " << c.message; }

class LoginErrorTest : public LoginCommandTest, public ::testing::WithParamInterface<LoginErrorCase> {};

TEST_P(LoginErrorTest, StopsTheLogin) {
    const LoginErrorCase& c = GetParam();
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("game_uid", "1001");
    store->setStringForKey("account_uuid", "uu-7");
    auto* log = new ResultLog();
    auto* command = new LoginCommand(5, false);
    command->setCallback(log->callback());
    PostLog posts({notice::kOnRelogin, notice::kLoginSucess});
    HVRNetController::shared()->setIsLogout(true);

    EXPECT_TRUE(command->handleRecieve(makeReply({{"cmd", "login"}, {"params", {{"errorMessage", c.message}}}})));
    EXPECT_TRUE(log->codes.empty()) << "no callback for a stopped login";
    EXPECT_EQ(posts.count(notice::kLoginSucess), 0);
    EXPECT_TRUE(HVRNetController::shared()->getIsLogout());
    EXPECT_EQ(store->getStringForKey("game_uid"), c.forgetsAccount ? "" : "1001");
    EXPECT_EQ(store->getStringForKey("account_uuid"), c.forgetsAccount ? "" : "uu-7");
    EXPECT_EQ(posts.count(notice::kOnRelogin), c.posted ? 1 : 0);
    EXPECT_EQ(waitingNames(), c.sendsLogout ? std::vector<std::string>{"logout"} : std::vector<std::string>{});
    EXPECT_EQ(dialogs()->getCurrDlgCount(), c.showsDialog ? 1 : 0);
    command->release();
    log->release();
}

INSTANTIATE_TEST_SUITE_P(Messages, LoginErrorTest,
                         ::testing::Values(LoginErrorCase{"4", false, nullptr, false, true},
                                           LoginErrorCase{"E001", true, notice::kOnRelogin, false, false},
                                           LoginErrorCase{"E002", true, nullptr, true, false},
                                           LoginErrorCase{"110093", false, nullptr, false, true}),
                         [](const ::testing::TestParamInfo<LoginErrorCase>& info) {
                             return std::string("message_") + info.param.message;
                         });

TEST_F(LoginCommandTest, BannedAccountNoticeQuitsTheGame) {
    LoginCommand command(5, false);
    EXPECT_TRUE(command.handleRecieve(makeReply({{"cmd", "login"}, {"params", {{"errorMessage", "4"}}}})));
    EXPECT_EQ(shownMessage(), "Your account has been banned!");
    const int quitsBefore = HVRGameController::getInstance()->quitRequests();
    auto* dialog = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(dialog, nullptr);
    dialog->keyPressedBtnOk();
    EXPECT_EQ(HVRGameController::getInstance()->quitRequests(), quitsBefore + 1);
}

}  // namespace
