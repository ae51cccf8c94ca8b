/*
 * Calls the button handlers of the account panel, its bind and switch page, the warnings and the
 * account-change and server-choice dialogs directly, then checks label texts, stored keys,
 * recorded host calls and the JSON sent to the server. Links live in the key-value store, where an
 * empty string means not linked, while the account counts and the bound flag live in the global
 * data. Requests and replies need frames to run, so a test waits for a reply before it reads what
 * the reply changed, and steps a few frames before it claims that nothing was sent. The recorded
 * host calls are drained before a step whose calls are compared as a whole list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelTTF.h"
#include "Ext/HVRHostNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "account/AccountFixture.h"
#include "command/LoginCommands.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRSceneController.h"
#include "view/dialog/HVRSetAccountDlg.h"

using namespace engine;

namespace {

std::string labelOf(HVRLabel* label) { return label ? label->getString() : std::string("<none>"); }
std::string labelOf(Label* label) { return label ? label->getString() : std::string("<none>"); }

// Starts from the fixture's player with no link and no account made; the helpers open the screens
// and act on whichever dialog is on top.
class AccountPanelTest : public AccountFixture {
protected:
    // The base runs first because it sets up the session, the player and the stored "game_uid";
    // the values here are then laid over that state.
    void SetUp() override {
        AccountFixture::SetUp();
        // The keys are emptied rather than removed, since an empty id and name are what the rows
        // show as unlinked. The "tmp" keys hold a login's answer before the bind is accepted, so
        // they are emptied too.
        for (const char* key : {"facebookUserID", "FaceBook_Name", "googlePlayID", "googlePlayName", "custom_uid",
                                "tmpFaceBook_uid", "tmpFaceBook_Name", "tmpGooglePlay_uid", "tmpGooglePlayName"})
            store()->setStringForKey(key, "");
        // The accounts left are the limit minus the times bound: 5 - 0 = 5 here. Tests change only
        // the second number.
        data()->accountLimit = 5;
        data()->deviceBindTimes = 0;
        data()->playerInfo.bindFlag = false;
        // These two are globals that outlive a test. A later test expects 2 and 1 in them, which
        // must come from its own calls and not from a previous run.
        WAR_NUM = 0;
        SERCER_TYPE = 0;
    }

    // Gives null when the panel cannot be created, so callers assert before use. The pointer
    // carries no reference of its own: a test that reads the panel after it has closed must retain
    // it first.
    static HVRSetAccountDlg* openPanel() {
        HVRSetAccountDlg* panel = HVRSetAccountDlg::create();
        if (!panel) return nullptr;
        panel->setReturnParent(false);
        HVRDialogController::getInstance()->addDialogInView(panel, true, false);
        return panel;
    }
    static HVRSetAccountNextDlg* openPage(int mode) {
        HVRSetAccountNextDlg* page = HVRSetAccountNextDlg::create(mode);
        if (!page) return nullptr;
        HVRDialogController::getInstance()->addDialogInView(page, true, false);
        return page;
    }
    // Null when no dialog is open and also when the top dialog is of another type, so a notice
    // lying over a warning hides it from the helpers below.
    static HVRAccountWarningDlg* openWarning() {
        return dynamic_cast<HVRAccountWarningDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    }
    // Empty when no warning is on top, which lets a test compare the text before it has proved
    // that a warning exists.
    static std::string warningText() {
        HVRAccountWarningDlg* warning = openWarning();
        return warning ? labelOf(warning->getInfoLabel()) : std::string();
    }
    // Does nothing when no warning is on top, so check the warning's text beforehand; otherwise a
    // missing warning shows up only in the checks that follow.
    static void confirmWarning() {
        if (HVRAccountWarningDlg* warning = openWarning()) warning->onOKClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    }
    // Delivers an answer straight to the listeners without a login on the host, which allows
    // malformed texts and answers to a login that was never started.
    static void post3rdPlatform(const std::string& text) {
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kResponsed3rdPlatform,
                                                                            String::create(text));
    }
};

// Nothing linked: both rows say so, the hints ask to bind, the reward hint shows while unbound.
TEST_F(AccountPanelTest, ThePanelShowsWhatIsLinked) {
    HVRSetAccountDlg* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // The player's name, two spaces, then the server prefix 108755 joined to server id 7.
    EXPECT_EQ(labelOf(panel->getNameLabel()), "Tester  ([108755]7)");
    EXPECT_EQ(labelOf(panel->getFacebookStateLabel()), "[105230]");
    EXPECT_EQ(labelOf(panel->getPlatformStateLabel()), "[105230]");
    EXPECT_EQ(labelOf(panel->getNoAct1Label()), "[105255][103748]");
    EXPECT_EQ(labelOf(panel->getNoAct2Label()), "[105257][105258]");
    EXPECT_EQ(labelOf(panel->getRewardLabel()), "[105234]");
    EXPECT_TRUE(panel->getRewardLabel()->isVisible());
    EXPECT_EQ(labelOf(panel->getNewAccountLabel()), "[105235]");

    // A name stored without an id counts as linked; the reward hint goes once bound.
    store()->setStringForKey("FaceBook_Name", "Ann");
    // The opposite half to Facebook above: an id without a name. The row then shows the id itself,
    // "gp-7", where the name would stand.
    store()->setStringForKey("googlePlayID", "gp-7");
    data()->playerInfo.bindFlag = true;
    // Writing the store or the flag posts nothing, so the open panel is told to read them again.
    panel->onUpdateState();
    EXPECT_EQ(labelOf(panel->getFacebookStateLabel()), "Ann [105295]");
    EXPECT_EQ(labelOf(panel->getPlatformStateLabel()), "gp-7 [105295]");
    EXPECT_EQ(labelOf(panel->getNoAct1Label()), "[105255][105256]");
    EXPECT_EQ(labelOf(panel->getNoAct2Label()), "");
    EXPECT_FALSE(panel->getRewardLabel()->isVisible());

    // 5 made of 5 allowed leaves none, which swaps the new-account text from 105235 to 137437. The
    // new panel is never added to the view, so creating it must already fill its labels.
    data()->deviceBindTimes = 5;
    HVRSetAccountDlg* full = HVRSetAccountDlg::create();
    EXPECT_EQ(labelOf(full->getNewAccountLabel()), "[137437]");
}

// The first warning follows the accounts the device may still make: 1 or 2 left warn with the
// counts, more go on at once, none warns that none are left.
TEST_F(AccountPanelTest, TheFirstWarningCountsTheAccountsLeft) {
    struct Case {
        int created;
        const char* first;  ///< the first warning; the unlinked warning when it is not
    };
    // With a limit of 5 on server 7, 3 made leaves 2 and fills {0} {1} {2} with 7, 3 and 2. With 2
    // made, 3 are left and the count is skipped in favour of the unlinked warning. 7 made is past
    // the limit and reads the same as exactly 5.
    const Case cases[] = {{3, "[137436 7 3 2]"}, {4, "[137436 7 4 1]"}, {2, "[105265]"}, {5, "[137438 7]"},
                          {7, "[137438 7]"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.created);
        // Clears the dialogs of the previous case, so the warning read below can only come from
        // this click.
        HVRDialogController::getInstance()->removeAllDialog();
        data()->deviceBindTimes = c.created;
        HVRSetAccountDlg* panel = openPanel();
        ASSERT_NE(panel, nullptr);
        panel->onNewAccountClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_EQ(warningText(), c.first);
        // The text check above tolerates a missing warning; the lines below dereference it, so the
        // test has to stop here without one.
        ASSERT_NE(openWarning(), nullptr);
        EXPECT_EQ(labelOf(openWarning()->getTitleLabel()), "[105261]");
        // A cancelled warning sends nothing.
        openWarning()->onCancelClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        // A request could go out a frame after the click, so frames pass before its absence is
        // checked.
        pumpFrames(2);
        EXPECT_TRUE(framesOf("new_account").empty());
    }
}

// Unlinked: warned, sent unconfirmed; refused, warned again and sent confirmed with the panel
// closed; accepted, the account and server are forgotten, the first-time markers set, the
// notices cancelled and the client reloads with no saved account.
TEST_F(AccountPanelTest, AnUnlinkedAccountIsAskedTwiceAndThenReset) {
    // Every key gets a value the reset must replace. "onFixWatchTower" is among them because its
    // change is used below as the sign that the reset has run.
    for (const char* key : {"account_uuid", "server_id", "game_uid", "account_ip", "account_zone", "onFixWatchTower"})
        store()->setStringForKey(key, "old");
    store()->setIntegerForKey("account_port", 9933);
    HVRSetAccountDlg* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // With 0 of 5 made there is no count warning, so the unlinked warning comes first.
    panel->onNewAccountClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_EQ(warningText(), "[105265]");
    // Makes the server refuse "new_account" until it is switched off again below.
    ASSERT_TRUE(server.useScriptedError("new_account", true));
    confirmWarning();
    ASSERT_TRUE(waitFor("new_account", 1));
    // The whole body is compared, so a "confirm" field in this first request would fail the test.
    EXPECT_EQ(lastSent("new_account"), (nlohmann::json{{"old", 1}}));
    EXPECT_EQ(posts.count(notice::kRetWarningAccount), 1);
    ASSERT_EQ(warningText(), "[105265]");
    // A refusal must leave the saved account untouched; the reset belongs to an accepted request.
    EXPECT_EQ(stored("game_uid"), "old");

    ASSERT_TRUE(server.useScriptedError("new_account", false));
    // Drops the host calls made so far, so the list compared after the reset holds nothing older.
    takeHostCalls();
    // Confirming closes the panel, which could free it. This reference keeps it alive for the
    // parent check and is given back right after.
    panel->retain();
    confirmWarning();
    EXPECT_EQ(panel->getParent(), nullptr) << "the confirmed request closes the panel";
    panel->release();
    // Stopped at the frame of the reset: the reload's login stores a new account later.
    ASSERT_TRUE(pumpUntil([] { return stored("onFixWatchTower") == "watchTowerUnFixed"; }));
    // Two in total: the refused one without "confirm" and this confirmed one.
    ASSERT_EQ(framesOf("new_account").size(), 2u);
    EXPECT_EQ(lastSent("new_account"), (nlohmann::json{{"old", 1}, {"confirm", 1}}));
    for (const char* key : {"account_uuid", "server_id", "game_uid", "account_ip", "account_zone"})
        EXPECT_EQ(stored(key), "") << key;
    // The default of -1 tells a port that was written as 0 from a key that is missing.
    EXPECT_EQ(store()->getIntegerForKey("account_port", -1), 0);
    EXPECT_EQ(stored("onFixWatchTower"), "watchTowerUnFixed");
    EXPECT_EQ(stored("firstGoWorld"), "firstGoWorld");
    EXPECT_EQ(callsOf(takeHostCalls(), "cancelNotification"), std::vector<std::string>{"cancelNotification|-1"});
    // The reload is not finished at the frame of the reset; one more step brings the scene to 0.
    step(0.05f);
    EXPECT_EQ(HVRSceneController::getInstance()->getCurrentSceneId(), 0);
}

// A linked account is warned once (105236, or 137441 when no account is left) and sent confirmed.
TEST_F(AccountPanelTest, ALinkedAccountIsSentConfirmedAtOnce) {
    // One linked service is enough to count as linked; the game service stays empty.
    store()->setStringForKey("facebookUserID", "fb-1");
    for (int created : {0, 5}) {
        SCOPED_TRACE(created);
        HVRDialogController::getInstance()->removeAllDialog();
        data()->deviceBindTimes = created;
        HVRSetAccountDlg* panel = openPanel();
        ASSERT_NE(panel, nullptr);
        // Goes in behind the click handler, which can put the count warning first, as it does for
        // an unlinked account with 5 made.
        panel->onStartNewAccount();
        EXPECT_EQ(warningText(), created == 0 ? "[105236]" : "[137441]");
        // Both globals are already set when the warning opens, before anything is confirmed.
        EXPECT_EQ(WAR_NUM, 2);
        EXPECT_EQ(SERCER_TYPE, 1);
    }
    // A refused confirmed request shows its error; no panel listens any more.
    ASSERT_TRUE(server.useScriptedError("new_account", true));
    // Confirms the warning left open by the last pass of the loop, the one with 5 made.
    confirmWarning();
    ASSERT_TRUE(waitFor("new_account", 1));
    EXPECT_EQ(lastSent("new_account"), (nlohmann::json{{"old", 1}, {"confirm", 1}}));
    // The error arrives as a plain notice here, where the refused unconfirmed request led to a
    // second warning.
    EXPECT_EQ(shownNotice(), "[E100001]");
    EXPECT_EQ(stored("game_uid"), "u77");
}

// A "new_account" reply without its params resets nothing.
TEST_F(AccountPanelTest, AParamlessNewAccountReplyKeepsTheAccount) {
    // The command is never sent: the reply is handed to it directly, and the release drops the
    // reference that new gave. The reply still counts as handled, though it changes nothing.
    auto* command = new NewACCCommand(1, 2);
    EXPECT_TRUE(command->handleRecieve(makeReply({{"cmd", "new_account"}})));
    command->release();
    // Gives a reload the step it would need to reach scene 0, so the scene check below means
    // something.
    step(0.05f);
    EXPECT_EQ(stored("game_uid"), "u77");
    EXPECT_NE(HVRSceneController::getInstance()->getCurrentSceneId(), 0);
}

// The bind page binds Facebook through the host's social kit: the login's uid is sent with
// "user.bind", and the bound row redraws on "UserBindOK".
TEST_F(AccountPanelTest, TheBindPageBindsFacebookThroughTheHost) {
    // The host's answer is the uid and the name split at the bar: "fb-42" ends up in
    // "facebookUserID" and "Ann" in "FaceBook_Name".
    writeAccountHostSettings({{"fbLoginUser", "fb-42|Ann"}});
    HVRSetAccountNextDlg* page = openPage(HVRSetAccountNextDlg::kBindMode);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->getFacebookLoginButton()->isVisible());
    EXPECT_EQ(page->getFacebookTitle()->getString(), "[105269] [105231]");
    page->onFacebookClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(framesOf("user.bind").empty()) << "the login starts a frame later";
    ASSERT_TRUE(waitFor("user.bind", 1));
    // The fields of the service not being bound are sent as empty strings, not left out, and
    // "optType" is 1 for Facebook.
    EXPECT_EQ(lastSent("user.bind"),
              (nlohmann::json{{"googlePlay", ""}, {"facebook", "fb-42"}, {"deviceId", ""}, {"mail", ""}, {"pass", ""},
                              {"optType", 1}, {"googleAccountName", ""}, {"facebookAccountName", "Ann"}}));
    EXPECT_EQ(page->getBindType(), 1);
    EXPECT_FALSE(data()->outsideViewOpen);
    EXPECT_EQ(callsOf(takeHostCalls(), "Login"), std::vector<std::string>{"Login"});
    EXPECT_EQ(stored("facebookUserID"), "fb-42");
    EXPECT_EQ(stored("FaceBook_Name"), "Ann");
    EXPECT_TRUE(data()->playerInfo.bindFlag);
    // The row has two buttons of which one shows at a time: the login button while unlinked, the
    // other once linked.
    EXPECT_FALSE(page->getFacebookLoginButton()->isVisible());
    EXPECT_TRUE(page->getFacebookButton()->isVisible());
    EXPECT_EQ(page->getFacebookTitle()->getString(), "[105269] [105232]");
}

// When the host cannot start the login, the player gets a hint, the outside-view flag ends up down
// and no bind request follows.
TEST_F(AccountPanelTest, AFacebookLoginThatCannotStartSendsNothing) {
    writeAccountHostSettings({{"fbLoginStarts", "false"}});
    HVRSetAccountNextDlg* page = openPage(HVRSetAccountNextDlg::kBindMode);
    ASSERT_NE(page, nullptr);
    // Called directly instead of through the click, which starts the login a frame later, so the
    // hint can be checked at once.
    page->OpenLoginFBReally(0);
    EXPECT_EQ(shownHintText(), "[107080]");
    EXPECT_FALSE(data()->outsideViewOpen);
    pumpFrames(3);
    EXPECT_TRUE(framesOf("user.bind").empty());
}

// The game service's login answers through the host as "onResponsed3rdPlatform"; a Google
// success with a name binds, one without a name is a failed login.
TEST_F(AccountPanelTest, TheGameServiceLoginBindsThePlatformAccount) {
    // The answer the host gives to the login, as JSON text; the user id and name in it are the
    // ones expected in the request below.
    writeAccountHostSettings(
        {{"platformLoginAnswer.0", R"({"msgId":"login_sucess_google","userName":"Gee","userId":"gp-7"})"}});
    HVRSetAccountNextDlg* page = openPage(HVRSetAccountNextDlg::kBindMode);
    ASSERT_NE(page, nullptr);
    page->onGooglePlayClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(data()->outsideViewOpen);
    // No frame has passed since the click, so the answer was handled inside it. The id and name
    // wait in the "tmp" keys, with the spinner up, until the server accepts the bind.
    EXPECT_EQ(stored("tmpGooglePlay_uid"), "gp-7");
    EXPECT_EQ(stored("tmpGooglePlayName"), "Gee");
    EXPECT_NE(HVRGameController::getInstance()->getWaitView(), nullptr);
    ASSERT_TRUE(waitFor("user.bind", 1));
    EXPECT_EQ(lastSent("user.bind")["googlePlay"], "gp-7");
    EXPECT_EQ(lastSent("user.bind")["googleAccountName"], "Gee");
    // The reply takes the spinner down and the accepted id and name are now in the lasting keys.
    EXPECT_EQ(HVRGameController::getInstance()->getWaitView(), nullptr);
    EXPECT_EQ(stored("googlePlayID"), "gp-7");
    EXPECT_EQ(stored("googlePlayName"), "Gee");
    EXPECT_EQ(page->getGoogleTitle()->getString(), "[105270] [105232]");
    EXPECT_EQ(callsOf(takeHostCalls(), "login_Platform"), std::vector<std::string>{"login_Platform|0"});

    // An empty name: the notice, nothing sent; answers that are no object or of no concern: nothing.
    for (const char* answer : {R"({"msgId":"login_sucess_google","userName":"","userId":"gp-8"})", "not json",
                               R"(["login_sucess_google"])", R"({"msgId":"login_failed_google"})",
                               R"({"msgId":"login_sucess_google","userName":7,"userId":"gp-9"})"}) {
        SCOPED_TRACE(answer);
        HVRDialogController::getInstance()->removeAllDialog();
        // Each answer gets a fresh page, because the notice of the previous one would otherwise
        // still be the current dialog.
        page = openPage(HVRSetAccountNextDlg::kBindMode);
        post3rdPlatform(answer);
        // True for the first and last answers only: a name that is the number 7 is treated like an
        // empty one. A failed login, broken text and an array raise no notice.
        const bool named = std::string(answer).find("userName\":\"\"") != std::string::npos ||
                           std::string(answer).find("userName\":7") != std::string::npos;
        EXPECT_EQ(shownNotice(), named ? "login failed google+" : "");
        pumpFrames(3);
        // The one request is the successful bind above; none of these answers may add a second.
        EXPECT_EQ(framesOf("user.bind").size(), 1u);
    }
}

// A failed Game Center login just takes the spinner down. A successful one binds even with an
// empty name, unlike Google's, and also submits a score.
TEST_F(AccountPanelTest, GameCenterAnswersEndTheSpinner) {
    HVRSetAccountNextDlg* page = openPage(HVRSetAccountNextDlg::kSwitchMode);
    ASSERT_NE(page, nullptr);
    // Raised by hand because no login was started here; the failure answer must remove it.
    HVRGameController::getInstance()->showWaitInterface();
    post3rdPlatform(R"({"msgId":"login_failed_gamecenter"})");
    EXPECT_EQ(HVRGameController::getInstance()->getWaitView(), nullptr);
    data()->publishRegion = "market_global";
    takeHostCalls();
    post3rdPlatform(R"({"msgId":"login_sucess_gamecenter","userName":"","userId":"gc-1"})");
    // The castle level goes to the game service's score board.
    const std::string score = "submitScore|" + std::to_string(HVRBuildingController::getInstance()->getMainCityLv(true));
    EXPECT_EQ(callsOf(takeHostCalls(), "submitScore"), std::vector<std::string>{score});
    ASSERT_TRUE(waitFor("user.bind", 1));
    // The Game Center id travels in the "googlePlay" field, with "optType" 2 in place of
    // Facebook's 1.
    EXPECT_EQ(lastSent("user.bind")["googlePlay"], "gc-1");
    EXPECT_EQ(lastSent("user.bind")["optType"], 2);
}

// The switch page asks before every login while nothing is linked; with a link it logs in at once.
TEST_F(AccountPanelTest, TheSwitchPageWarnsWhileNothingIsLinked) {
    HVRSetAccountNextDlg* page = openPage(HVRSetAccountNextDlg::kSwitchMode);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getFacebookTitle()->getString(), "[105269] [105253]");
    EXPECT_EQ(page->getGoogleTitle()->getString(), "[105270] [105253]");
    // The warning stands in for the login: the host is not called until it is confirmed.
    page->onGooglePlayClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(warningText(), "[105277]");
    EXPECT_TRUE(callsOf(takeHostCalls(), "login_Platform").empty());
    confirmWarning();
    EXPECT_EQ(callsOf(takeHostCalls(), "login_Platform"), std::vector<std::string>{"login_Platform|0"});

    // The page stays open while the link is added, so the click has to read the store afresh. A
    // Facebook link also spares the Google button its warning.
    store()->setStringForKey("facebookUserID", "fb-1");
    page->onGooglePlayClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(openWarning(), nullptr);
    EXPECT_EQ(callsOf(takeHostCalls(), "login_Platform"), std::vector<std::string>{"login_Platform|0"});
}

// A linked row unbinds behind a warning; the release's "UserBindCancel" logs the service out and
// redraws the row.
TEST_F(AccountPanelTest, ALinkedRowUnbindsBehindAWarning) {
    // Tells the host that a Facebook session exists, so that there is one to log out of.
    writeAccountHostSettings({{"fbLoggedIn", "true"}});
    store()->setStringForKey("facebookUserID", "fb-1");
    store()->setStringForKey("FaceBook_Name", "Ann");
    HVRSetAccountNextDlg* page = openPage(HVRSetAccountNextDlg::kBindMode);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->getFacebookButton()->isVisible());
    // The same handler that binds an unlinked row asks to unbind a linked one; the stored id and
    // name decide which.
    page->onFacebookClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(warningText(), "[105250]");
    // Drops earlier calls, so the single logout found below belongs to the release.
    takeHostCalls();
    confirmWarning();
    ASSERT_TRUE(waitFor("bind.cancel", 1));
    // The type is sent as a string, "1", while "optType" in "user.bind" is a number.
    EXPECT_EQ(lastSent("bind.cancel")["type"], "1");
    EXPECT_EQ(stored("facebookUserID"), "");
    EXPECT_EQ(stored("FaceBook_Name"), "");
    EXPECT_EQ(callsOf(takeHostCalls(), "callFacebookLogout"), std::vector<std::string>{"callFacebookLogout"});
    EXPECT_TRUE(page->getFacebookLoginButton()->isVisible());
    EXPECT_EQ(page->getFacebookTitle()->getString(), "[105269] [105231]");
}

// The account-change dialog (opened by nothing): its release asks first and then sends
// "bind.cancel" of its mode; with nothing linked it asks nothing; its login button logs in as the
// bind page does. The server choice sets the
// choice and runs its action after it has closed.
TEST_F(AccountPanelTest, TheUnopenedAccountDialogsReleaseAndChoose) {
    struct Case {
        int mode;
        const char* key;
        const char* type;
    };
    // Mode 1 releases the Facebook link with type "1", mode 2 the game service link with type "2".
    const Case cases[] = {{1, "facebookUserID", "1"}, {2, "googlePlayID", "2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        HVRDialogController::getInstance()->removeAllDialog();
        // Both ids are emptied so that the first click of each pass meets an unlinked account.
        store()->setStringForKey("facebookUserID", "");
        store()->setStringForKey("googlePlayID", "");
        HVRChangeAccountDlg* dialog = HVRChangeAccountDlg::create(c.mode);
        ASSERT_NE(dialog, nullptr);
        // The dialog closes on confirmation, yet its parent is read afterwards, so a reference is
        // held to the end of the pass.
        dialog->retain();
        HVRDialogController::getInstance()->addDialog(dialog, false, true);
        dialog->onCutLinkClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_EQ(shownNotice(), "") << "nothing linked: nothing to release";

        store()->setStringForKey(c.key, "linked-1");
        // The server keeps the frames of earlier passes, so the wait counts from here: from 0 in
        // the first pass and from 1 in the second.
        const size_t sent = framesOf("bind.cancel").size();
        dialog->onCutLinkClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        ASSERT_EQ(shownNotice(), "[105292]");
        pumpFrames(2);
        EXPECT_EQ(framesOf("bind.cancel").size(), sent) << "the release waits for the confirmation";
        openNotice()->keyPressedBtnOk();
        // Closed by the confirmation itself, before the server has answered.
        EXPECT_EQ(dialog->getParent(), nullptr);
        ASSERT_TRUE(waitFor("bind.cancel", sent + 1));
        EXPECT_EQ(lastSent("bind.cancel")["type"], c.type);
        dialog->release();
    }

    // Its login button: a Facebook login that cannot start keeps it open after the hint; the game
    // service's login starts and closes it.
    writeAccountHostSettings({{"fbLoginStarts", "false"}});
    HVRDialogController::getInstance()->removeAllDialog();
    HVRChangeAccountDlg* facebook = HVRChangeAccountDlg::create(1);
    ASSERT_NE(facebook, nullptr);
    HVRDialogController::getInstance()->addDialog(facebook, false, true);
    facebook->onChangeClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(shownHintText(), "[107080]");
    EXPECT_FALSE(data()->outsideViewOpen);
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), facebook);
    HVRChangeAccountDlg* platform = HVRChangeAccountDlg::create(2);
    ASSERT_NE(platform, nullptr);
    // A login that starts closes this dialog, so it is retained for the parent check; the Facebook
    // one above stays open and needs no reference.
    platform->retain();
    HVRDialogController::getInstance()->addDialog(platform, false, true);
    takeHostCalls();
    platform->onChangeClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(callsOf(takeHostCalls(), "login_Platform"), std::vector<std::string>{"login_Platform|0"});
    EXPECT_TRUE(data()->outsideViewOpen);
    EXPECT_EQ(platform->getParent(), nullptr);
    platform->release();

    int ran = 0;
    for (bool old : {true, false}) {
        SCOPED_TRACE(old ? "old" : "new");
        HVRDialogController::getInstance()->removeAllDialog();
        // Cleared before each choice, so the value checked below was set by this click.
        SERCER_TYPE = 0;
        // The action captures the counter by reference and checks from the inside that no dialog
        // is left when it runs.
        HVRSelServerDlg* choice = HVRSelServerDlg::create(CallFunc::create([&ran] {
            ++ran;
            EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), nullptr) << "the choice closed first";
        }));
        ASSERT_NE(choice, nullptr);
        HVRDialogController::getInstance()->addDialog(choice, false, true);
        if (old) choice->onOldClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        else choice->onNewClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        // The old server sets 1 and the new one 2.
        EXPECT_EQ(SERCER_TYPE, old ? 1 : 2);
    }
    // No frame is stepped in the loop, so the action must have run within each click, once per
    // choice.
    EXPECT_EQ(ran, 2);
}

}  // namespace
