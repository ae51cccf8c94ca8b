/*
 * Drives one loading scene against a loopback web server and checks its way from account choice
 * through the server list to a waiting login, with the status probe as a side path. The fixture
 * points the settings at the loopback pages and fixes the clock, then each test calls the scene's
 * handlers directly and reads the outcome from the sent queries, the stored user defaults, the
 * request queue and the open dialog. Web answers arrive asynchronously, so the tests count handled
 * steps in the loading log before and after an action. The scene never goes on screen, which is
 * why tests that depend on its timers call resume() first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "Ext/HVRAppLibHelper.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRIniParser.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRSceneController.h"
#include "scene/HVRLoadingScene.h"
#include "scene/HVRSceneContainer.h"
#include "support/LoopbackWeb.h"
#include "support/Md5.h"
#include "support/SessionFixture.h"
#include "view/dialog/HVRKoreaPermitDlg.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;

namespace {

// Goes into the settings in SetUp and into the expected signatures, so both sides of the sig
// comparison use the same text.
constexpr const char* kSalt = "test-salt-0123456789abcdefghijklmnopqrs";
constexpr int64_t kNow = 1700000000;

using Query = std::map<std::string, std::string>;

// An absent parameter reads as "<missing>" and one sent without a value as "", so the tests can
// tell a parameter left out from an empty one.
std::string param(const Query& query, const char* key) {
    auto it = query.find(key);
    return it == query.end() ? std::string("<missing>") : it->second;
}

class ServerListTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        HVRSettings::set("webHost", web.url(""));
        HVRSettings::set("speedTestUrl", web.url("/speed"));
        // By default the list request fails, so a test that sets no answer of its own gets the
        // "List failed" dialog and no login. Tests that look at the current dialog or count
        // dialogs have to clear that one away.
        answerList(500, "");
        // Code 200 is the answer that opens no dialog, so a probe shows up only in the count of
        // requests unless a test replaces this.
        web.answer("/probe.php", 200, "{\"code\": 200}");
        HVRSettings::set("serverListSalt", kSalt);
        HVRSettings::set("accountScrambleByte", "90");
        HVRSettings::set("reviewServerHost", "10.0.0.77");
        HVRSceneController::purge();
        // Short texts stand behind the message keys, so a test can recognise a notice by its exact
        // wording whatever the game's language files hold.
        HVRLocalController::shared()->TextINIManager()->parseText(
            "E100048=List failed\nE100069=Server closed\nE105020=Registration full\nE100087=No network\n"
            "confirm=OK\n105248=Retry\n");
        HVRGlobalData* data = HVRGlobalData::shared();
        data->publishRegion = "market_global";
        data->country = "DE";
        // Holds the device time at a known second, since the t parameter and the signature both
        // derive from it.
        HVRClock::setDeviceTime(kNow);
        Director::getInstance()->replaceScene(HVRSceneContainer::create());
        step();
        // The scene is created next to the running container scene and not handed to the director,
        // so its timers start paused.
        scene = HVRLoadingScene::create();
        ASSERT_NE(scene.get(), nullptr);
    }
    void TearDown() override {
        // A sink may refer to a local of the test body. If the body ends early, for example by an
        // exception from at(0), it is still set here, so it goes before anything else can log.
        setLogSink(nullptr);
        // Gives up the scene ahead of the base tear-down; as a member it would otherwise be held
        // until after that had run.
        scene = nullptr;
        SessionFixture::TearDown();
    }

    // Frames (and a little real time for the loopback server) until the condition holds.
    bool waitUntil(const std::function<bool()>& condition) {
        // Gives up after 5000 rounds, which is at least 5 s of real time and about 83 s of frame
        // time. The condition is tested before the first frame, so one that already holds costs
        // none.
        for (int i = 0; i < 5000 && !condition(); ++i) {
            step(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Evaluates the condition once more, so a condition passed in must bear being called
        // repeatedly.
        return condition();
    }
    // The queries that reached the page, in order.
    std::vector<Query> queriesOf(const std::string& path) {
        std::vector<Query> queries;
        for (const LoopbackWeb::Seen& seen : web.seen())
            if (seen.path == path) queries.push_back(seen.query);
        return queries;
    }
    std::vector<Query> lists() { return queriesOf("/getserverlist.php"); }
    std::vector<Query> probes() { return queriesOf("/probe.php"); }
    void answerList(int status, const std::string& body) { web.answer("/getserverlist.php", status, body); }

    // How often the scene has handled an answer of the step ("onGetServerList", ...).
    static size_t handled(const std::string& step) {
        const std::string log = HVRGameController::getInstance()->getLoadingLogString();
        const std::string entry = "HVRLoadingScene:" + step + "=";
        size_t count = 0;
        // The search resumes one character after the last hit, so each entry is counted once and
        // the loop ends at npos.
        for (size_t at = log.find(entry); at != std::string::npos; at = log.find(entry, at + 1)) ++count;
        return count;
    }
    // Sends the server-list request and waits until its answer has been handled.
    bool requestList() {
        // Taken before the request goes out, so an answer can't slip in between and be missed.
        // Failed answers count as handled too: true means that the scene has dealt with an answer,
        // not that the answer was good.
        const size_t before = handled("onGetServerList");
        scene->sendCmdGetServerList(nullptr);
        return waitUntil([&] { return handled("onGetServerList") > before; });
    }
    void answerAndHandle(int status, const std::string& body) {
        answerList(status, body);
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with its
        // next line.
        ASSERT_TRUE(requestList());
    }
    // The requests leave the client one by one in order: once a later server-list answer has
    // been handled, no earlier probe is still on its way.
    size_t probesAfterFlush() {
        // Sends a list request of its own. A test that counts lists must add one for it, and the
        // answer set at that moment is handled again, dialog included. EXPECT is used because
        // ASSERT can't return from a function with a result.
        EXPECT_TRUE(requestList());
        return probes().size();
    }

    HVRYesNoDlg* currentConfirm() const {
        // Null stands for no dialog as well as for a dialog of another type.
        return dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    }
    std::string currentMessage() const {
        HVRYesNoDlg* dialog = currentConfirm();
        return dialog && dialog->getMessageLabel() ? dialog->getMessageLabel()->getString() : std::string();
    }
    static std::string stored(const char* key) { return UserDefault::getInstance()->getStringForKey(key); }
    static std::string encode(const std::string& text) {
        // The scrambled account is a row of arbitrary bytes, so it travels inside the JSON text as
        // base64.
        return HVRDevice::base64Encode(std::vector<unsigned char>(text.begin(), text.end()));
    }

    // Declared before the scene, so it is running when SetUp asks for its address and is destroyed
    // after the scene member.
    LoopbackWeb web;
    HVRSafeObject<HVRLoadingScene> scene;
};

TEST_F(ServerListTest, SignedQueryArrivesAsSeparateParameters) {
    // A uuid that tries to add parameters of its own stays one value.
    const std::string uuid = "dev 1+&accList=x&type=9";
    scene->setTempUuid(uuid);
    ASSERT_TRUE(requestList());
    const std::string t = std::to_string(kNow);
    {
        const Query query = lists().at(0);
        EXPECT_EQ(param(query, "uuid"), uuid);
        EXPECT_EQ(param(query, "accList"), "");
        EXPECT_EQ(param(query, "type"), "2");
        EXPECT_EQ(param(query, "ver"), "2");
        EXPECT_EQ(param(query, "loginFlag"), "1");
        EXPECT_EQ(param(query, "pf"), HVRDevice::getPublishRegion());
        EXPECT_EQ(param(query, "country"), "DE");
        EXPECT_EQ(param(query, "t"), t);
        // Without a platform account both parameters are left out altogether, unlike accList,
        // which is sent empty.
        EXPECT_EQ(param(query, "pfId"), "<missing>");
        EXPECT_EQ(param(query, "token"), "<missing>");
        // The signature covers the raw uuid rather than its escaped form, followed by the seconds
        // and the salt, so the server can recompute it from the decoded parameters.
        EXPECT_EQ(param(query, "sig"), referenceMd5(uuid + t + "" + kSalt));
    }

    // The same second signs the same; the next second signs differently.
    ASSERT_TRUE(requestList());
    HVRClock::advanceDeviceTime(1);
    ASSERT_TRUE(requestList());
    const std::vector<Query> sent = lists();
    // Stops here on a wrong count, since the lines below index the queries 0 to 2.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(param(sent[1], "sig"), param(sent[0], "sig"));
    EXPECT_NE(param(sent[2], "sig"), param(sent[0], "sig"));
    // With the clock one second on, the signed text holds 1700000001 in place of 1700000000 and
    // the rest is unchanged.
    EXPECT_EQ(param(sent[2], "sig"), referenceMd5(uuid + std::to_string(kNow + 1) + kSalt));
}

TEST_F(ServerListTest, PlatformAccountSendsItsTokenButNeverLogsIt) {
    std::vector<std::string> lines;
    // The sink keeps a reference to the local vector, so it must be taken off before the vector
    // goes out of scope.
    setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    HVRGlobalData* data = HVRGlobalData::shared();
    data->platformUid = "pf-42";
    // The / and + need escaping in a query, so the token arriving unchanged also shows that it was
    // encoded.
    data->platformToken = "tok/secret+1";
    answerAndHandle(200, "{\"serverList\": [{\"ip\": \"10.1.1.1\", \"port\": \"9933\", \"zone\": \"HVR3\"}]}");
    {
        const Query query = lists().at(0);
        EXPECT_EQ(param(query, "pfId"), "pf-42");
        EXPECT_EQ(param(query, "token"), "tok/secret+1");
        EXPECT_EQ(param(query, "pf"), HVRDevice::getPublishRegion());
    }
    EXPECT_EQ(waiting(), std::vector<std::string>{"login"});
    // Detached before the loop: a line logged meanwhile would grow the vector that is being
    // walked.
    setLogSink(nullptr);
    for (const std::string& line : lines) EXPECT_EQ(line.find("tok/secret"), std::string::npos) << line;
}

TEST_F(ServerListTest, AnswerStoresTheServerAndSendsTheLogin) {
    // Cleared first, so the 7 expected further down can only come from the answer.
    HVRGlobalData::shared()->serverId = 0;
    // Prepared the way the server would send it: scrambled, then base64. The scene has to undo
    // both to store the plain address again.
    const std::string target = encode(HVRLoadingScene::formatAccList("mail@host.test"));
    answerAndHandle(200, "{\"serverList\": [{\"ip\": \"10.1.2.3\", \"port\": \"9940\", \"zone\": \"HVR12\", "
                         "\"gameUid\": \"g-1\", \"uuid\": \"u-1\", \"stop\": \"0\", \"state\": \"0\"}], "
                         "\"country\": 7, \"target\": \"" + target + "\"}");
    // The number is taken from the zone name, "HVR12" giving 12. It is separate from the answer's
    // country field, whose 7 ends up in the global data's serverId.
    EXPECT_EQ(stored("server_id"), "12");
    EXPECT_EQ(net()->getServerId(), 12);
    EXPECT_EQ(stored("account_uuid"), "u-1");
    EXPECT_EQ(stored("game_uid"), "g-1");
    EXPECT_EQ(stored("account_ip"), "10.1.2.3");
    EXPECT_EQ(stored("account_zone"), "HVR12");
    // The answer carries the port as the string "9940", yet it is stored as an integer; the next
    // test sends it as a JSON number with the same result.
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("account_port"), 9940);
    EXPECT_EQ(stored("account_info"), "mail@host.test");
    // The live connection must match the stored values, because the login goes out over the
    // connection while the store serves later starts.
    EXPECT_EQ(net()->getIp(), "10.1.2.3");
    EXPECT_EQ(net()->getPort(), 9940);
    EXPECT_EQ(net()->getZone(), "HVR12");
    EXPECT_EQ(HVRGlobalData::shared()->serverId, 7);
    EXPECT_TRUE(HVRGlobalData::shared()->loginSent);
    // The answer named an account through target, so the one from the device list isn't needed.
    EXPECT_FALSE(scene->getUseAccountInfo());
    EXPECT_EQ(waiting(), std::vector<std::string>{"login"});
    EXPECT_EQ(currentConfirm(), nullptr);
}

TEST_F(ServerListTest, WithoutTargetTheDeviceAccountIsSentOnce) {
    // Entries are separated by #. The second one wins here because of its kind, although it stands
    // later in the list.
    scene->setAccountInfo("a@com.skype.contacts.sync#b@com.google#c");
    answerAndHandle(200, "{\"serverList\": [{\"ip\": \"10.1.2.3\", \"port\": 9940, \"zone\": \"HVR2\"}]}");
    EXPECT_TRUE(scene->getUseAccountInfo());
    EXPECT_EQ(stored("account_info"), "b@com.google");
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("account_port"), 9940);
    ASSERT_EQ(waiting(), std::vector<std::string>{"login"});
    CommandBase* login = net()->getRequestQueue().front().get();
    // The account has to reach the login command itself, not just the scene's flag and the store.
    EXPECT_EQ(login->getData()->valueForKey("mailLoginId")->getString(), "b@com.google");

    // Once an account text is stored, a later answer without target does not send it again.
    answerAndHandle(200, "{\"serverList\": [{\"ip\": \"10.1.2.3\", \"port\": 9940, \"zone\": \"HVR2\"}]}");
    EXPECT_FALSE(scene->getUseAccountInfo());
}

// Any one of the three signs is enough: stop "1" or state "999" in the server entry, or
// reg_over_max next to the list. The first two share a message.
TEST_F(ServerListTest, ClosedOrFullServerShowsItsNoticeAndQuits) {
    struct Case {
        const char* label;
        const char* body;
        const char* message;
    };
    const Case cases[] = {
        {"stop", "{\"serverList\": [{\"ip\": \"1.2.3.4\", \"zone\": \"HVR5\", \"stop\": \"1\"}]}", "Server closed"},
        {"state 999", "{\"serverList\": [{\"ip\": \"1.2.3.4\", \"zone\": \"HVR5\", \"state\": \"999\"}]}",
         "Server closed"},
        {"registration full", "{\"reg_over_max\": 1, \"serverList\": [{\"ip\": \"1.2.3.4\", \"zone\": \"HVR5\"}]}",
         "Registration full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        answerAndHandle(200, c.body);
        ASSERT_NE(currentConfirm(), nullptr);
        EXPECT_EQ(currentMessage(), c.message);
        EXPECT_TRUE(waiting().empty());
        EXPECT_EQ(stored("account_uuid"), "");
        EXPECT_EQ(stored("account_ip"), "");
        // The counter runs on through the cases, so each compares with its own starting value.
        const int quits = HVRGameController::getInstance()->quitRequests();
        currentConfirm()->keyPressedBtnOk();
        EXPECT_EQ(HVRGameController::getInstance()->quitRequests(), quits + 1);
        // Has the director running again after the quit request, as the step below and the next
        // case need frames.
        Director::getInstance()->startAnimation();
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

// Covers each level at which the answer can fail: the status, the JSON text, the outer object, the
// list and its first entry. All must end in the same dialog, with no login queued.
TEST_F(ServerListTest, BrokenAnswerOffersARetry) {
    struct Case {
        const char* label;
        int status;
        const char* body;
    };
    const Case cases[] = {
        {"server error", 500, "{}"},
        {"empty body", 200, ""},
        {"not JSON", 200, "<html>busy</html>"},
        {"not an object", 200, "[1, 2]"},
        {"no server list", 200, "{\"country\": 3}"},
        {"empty server list", 200, "{\"serverList\": []}"},
        {"server entry not an object", 200, "{\"serverList\": [\"HVR1\"]}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        answerAndHandle(c.status, c.body);
        ASSERT_NE(currentConfirm(), nullptr);
        EXPECT_EQ(currentMessage(), "List failed");
        EXPECT_TRUE(waiting().empty());
        // OK asks for the list again.
        const size_t before = lists().size();
        // Both counts are taken while the dialog is open and before OK is pressed, so the request
        // that led to the dialog isn't counted as the retry.
        const size_t answers = handled("onGetServerList");
        currentConfirm()->keyPressedBtnOk();
        EXPECT_TRUE(waitUntil([&] { return handled("onGetServerList") == answers + 1; }));
        EXPECT_EQ(lists().size(), before + 1);
        // The retry got the same broken answer and opened a dialog again; left open, it could pass
        // for the next case's dialog.
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

// Either stored id is enough for a direct login; the list is asked for only if both are empty.
TEST_F(ServerListTest, SelectLoginUsesTheStoredAccountOrTheServerList) {
    struct Case {
        const char* label;
        const char* gameUid;
        const char* accountUuid;
        bool listAsked;
    };
    const Case cases[] = {
        {"account uuid only", "", "u-9", false},
        {"game uid only", "g-9", "", false},
        {"nothing stored", "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The case before may have left its login waiting, which would make the comparison with a
        // single login fail.
        net()->clearRequestQueue();
        UserDefault::getInstance()->setStringForKey("game_uid", c.gameUid);
        UserDefault::getInstance()->setStringForKey("account_uuid", c.accountUuid);
        const size_t listsBefore = lists().size();
        const size_t answers = handled("onGetServerList");
        scene->selectLogin(0);
        if (c.listAsked) {
            EXPECT_TRUE(waiting().empty());
            EXPECT_TRUE(waitUntil([&] { return handled("onGetServerList") == answers + 1; }));
            EXPECT_EQ(lists().size(), listsBefore + 1);
        } else {
            EXPECT_EQ(waiting(), std::vector<std::string>{"login"});
            EXPECT_EQ(probesAfterFlush(), 0u);
            EXPECT_EQ(lists().size(), listsBefore + 1);  // only the flush
        }
        // The default 500 answer has opened the retry dialog in both branches, through the scene's
        // own request or through the flush.
        HVRDialogController::getInstance()->removeAllDialog();
    }
}

// This region skips the web altogether: the login waits as soon as selectLogin returns. The
// address comes from the reviewServerHost setting, while the global serverId of 8000 is
// independent of the 0 in the zone and in server_id.
TEST_F(ServerListTest, ReviewRegionLogsInToItsBuiltInServer) {
    HVRGlobalData::shared()->publishRegion = "common";
    scene->selectLogin(0);
    EXPECT_EQ(waiting(), std::vector<std::string>{"login"});
    EXPECT_EQ(stored("account_ip"), "10.0.0.77");
    EXPECT_EQ(stored("account_zone"), "HVR0");
    EXPECT_EQ(stored("server_id"), "0");
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("account_port"), 9943);
    EXPECT_EQ(HVRGlobalData::shared()->serverId, 8000);
    EXPECT_EQ(net()->getIp(), "10.0.0.77");
    EXPECT_EQ(net()->getPort(), 9943);
    EXPECT_EQ(net()->getZone(), "HVR0");
}

TEST_F(ServerListTest, ChannelLoginIsAwaitedEveryHalfSecond) {
    HVRGlobalData* data = HVRGlobalData::shared();
    data->publishRegion = "tencent";
    // An empty platform id is what keeps the scene waiting; it is filled in below as if the
    // channel login had finished.
    data->platformUid = "";
    scene->selectLogin(0);
    scene->resume();
    EXPECT_TRUE(scene->getIsWaitingLogin());
    // One second in quarter steps lets the half-second check run with the id still empty, and it
    // must keep waiting.
    step(0.25f, 4);
    EXPECT_TRUE(waiting().empty());
    EXPECT_EQ(lists().size(), 0u);

    data->platformUid = "qq-1";
    step(0.5f);
    EXPECT_FALSE(scene->getIsWaitingLogin());
    EXPECT_TRUE(waitUntil([] { return handled("onGetServerList") == 1; }));
    // The 0.5 s tick is gone: a second later only the flush request follows.
    step(0.5f, 2);
    probesAfterFlush();
    // One request came from the tick that saw the id, one from the flush. A third would mean that
    // the timer went on after the login had started.
    EXPECT_EQ(lists().size(), 2u);
}

// The Korean stores open the consent dialog once with both documents and log in only after the
// consent is stored.
TEST_F(ServerListTest, KoreanStoresShowTheTermsAndWaitForTheConsent) {
    for (const char* region : {"nstore", "tstore"}) {
        SCOPED_TRACE(region);
        HVRDialogController::getInstance()->removeAllDialog();
        HVRGlobalData::shared()->publishRegion = region;
        // The round before has stored "ok", and with that the second region would not have to
        // wait.
        UserDefault::getInstance()->setStringForKey("service_terms_check", "");
        const size_t answers = handled("onGetServerList");
        scene->selectLogin(0);
        scene->resume();
        // Long enough for two half-second checks, so a dialog opened on every tick would show up
        // as a count above 1.
        step(0.25f, 4);
        HVRDialogController* dialogs = HVRDialogController::getInstance();
        EXPECT_EQ(dialogs->getCurrDlgCount(), 1) << "opened once while the wait ticks";
        auto* permit = dynamic_cast<HVRKoreaPermitDlg*>(dialogs->getCurrentDialog());
        ASSERT_NE(permit, nullptr);
        EXPECT_FALSE(permit->getTerms().empty());
        EXPECT_EQ(permit->getTerms(), HVRAppLibHelper::getServiceTerms(1));
        EXPECT_EQ(permit->getPrivacy(), HVRAppLibHelper::getServiceTerms(2));
        EXPECT_NE(permit->getTerms(), permit->getPrivacy());
        EXPECT_TRUE(waiting().empty());
        EXPECT_EQ(handled("onGetServerList"), answers);

        // Writing the key takes the place of the player's consent in the dialog; the scene notices
        // it at its next half-second check.
        UserDefault::getInstance()->setStringForKey("service_terms_check", "ok");
        step(0.5f);
        EXPECT_FALSE(scene->getIsWaitingLogin());
        EXPECT_TRUE(waitUntil([&] { return handled("onGetServerList") == answers + 1; }));
        step(0.5f, 2);
        // Used here only to let outstanding answers come in, so that the next region's count
        // starts from a settled value. The returned number of probes doesn't matter.
        probesAfterFlush();
    }
    // Takes the consent back out of the shared store so it doesn't outlast the test.
    UserDefault::getInstance()->setStringForKey("service_terms_check", "");
}

TEST_F(ServerListTest, AccountChoiceFromTheDeviceList) {
    struct Case {
        const char* list;
        const char* chosen;
    };
    const Case cases[] = {
        {"", ""},
        {"me@com.google#me@com.android.mail", "me@com.google"},
        {"me@com.android.mail#me@com.fasebook.auth.login#me@com.skype.contacts.sync", "me@com.fasebook.auth.login"},
        {"me@com.android.mail#me@com.skype.contacts.sync", "me@com.skype.contacts.sync"},
        {"me@com.fasebook.auth.login#me@com.google#x@com.google", "me@com.google"},
        {"other#unknown", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        scene->setAccountInfo(c.list);
        EXPECT_EQ(scene->getAccountFromAccountInfo(), c.chosen);
    }
}

TEST_F(ServerListTest, ScramblingIsItsOwnInverseWithTheConfiguredByte) {
    std::string every;
    // Includes byte 0, so a scrambler that treated the text as a C string would stop at once and
    // fail the size check.
    for (int i = 0; i < 256; ++i) every += static_cast<char>(i);
    const std::string scrambled = HVRLoadingScene::formatAccList(every);
    EXPECT_EQ(scrambled.size(), every.size());
    // Byte 0 turns into the configured byte itself, 90 from SetUp and 7 further down.
    EXPECT_EQ(static_cast<unsigned char>(scrambled[0]), 90);
    EXPECT_EQ(HVRLoadingScene::formatAccList(scrambled), every);
    EXPECT_EQ(HVRLoadingScene::formatAccList(""), "");
    // The setting is changed between two calls and must take effect at once, so the byte can't be
    // cached on first use.
    HVRSettings::set("accountScrambleByte", "7");
    EXPECT_EQ(static_cast<unsigned char>(HVRLoadingScene::formatAccList(every)[0]), 7);
}

TEST_F(ServerListTest, LoginReplyWithinHalfASecondMeansNoStatusProbe) {
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("account_uuid", "u-1");
    store->setStringForKey("server_id", "5");
    store->setStringForKey("account_ip", "10.0.0.9");
    scene->doLogin(nullptr);
    scene->resume();
    step(0.25f);
    // Arrives 0.25 s after doLogin and so ahead of the 0.5 s timeout, which it has to cancel. The
    // further second of frames would otherwise bring the probe.
    scene->doResourceUpdate(nullptr);  // the scene's handler of "LoginSucess"
    scene->resume();  // the scene is not on screen: its new login-data timer starts paused
    step(0.25f, 4);
    EXPECT_EQ(probesAfterFlush(), 0u);

    // Without the reply the probe follows after 0.5 s. (Off screen, the scene's timers run only
    // once resumed.)
    scene->doLogin(nullptr);
    scene->resume();
    step(0.25f);
    EXPECT_EQ(probes().size(), 0u);
    // Adds up to 0.55 s, past the limit by a margin that float rounding can't eat up.
    step(0.3f);
    ASSERT_TRUE(waitUntil([this] { return probes().size() == 1; }));
    const Query probe = probes().at(0);
    EXPECT_EQ(param(probe, "serverId"), "5");
    EXPECT_EQ(param(probe, "serverIp"), "10.0.0.9");
    EXPECT_EQ(param(probe, "loginFlag"), "1");
}

TEST_F(ServerListTest, ProbeServerIdFallsBackToTheZoneOfANumericAddress) {
    struct Case {
        const char* label;
        const char* serverId;
        const char* address;
        const char* zone;
        const char* probed;  ///< null: no probe
    };
    const Case cases[] = {
        {"stored id", "5", "10.0.0.9", "HVR12", "5"},
        {"zone of a numeric address", "0", "10.0.0.9", "HVR12", "12"},
        {"empty id, zone", "", "10.0.0.9", "HVR3", "3"},
        {"named address keeps id 0", "0", "gs1.host", "HVR12", nullptr},
        {"no zone", "0", "10.0.0.9", "", nullptr},
    };
    UserDefault* store = UserDefault::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        store->setStringForKey("server_id", c.serverId);
        store->setStringForKey("account_ip", c.address);
        store->setStringForKey("account_zone", c.zone);
        const size_t before = probes().size();
        // Calls the timer's handler directly, so no half second has to pass and no login has to be
        // waiting.
        scene->onLoginTimeout(0);
        EXPECT_EQ(probesAfterFlush(), before + (c.probed ? 1 : 0));
        if (c.probed) {
            EXPECT_EQ(param(probes().back(), "serverId"), c.probed);
        }
        HVRDialogController::getInstance()->removeAllDialog();
    }
}

TEST_F(ServerListTest, ProbeErrorCodeShowsTheServerMessageWithACountdown) {
    UserDefault::getInstance()->setStringForKey("server_id", "5");
    web.answer("/probe.php", 200, "{\"code\": 503, \"message\": \"Maintenance\", \"timelist\": 30}");
    scene->onLoginTimeout(0);
    ASSERT_TRUE(waitUntil([this] { return currentConfirm() != nullptr; }));
    EXPECT_EQ(currentMessage(), "Maintenance");
    // The answer's timelist value becomes the dialog's countdown.
    EXPECT_EQ(currentConfirm()->getStatusCountdown(), 30);
    const int quits = HVRGameController::getInstance()->quitRequests();
    currentConfirm()->keyPressedBtnOk();
    EXPECT_EQ(HVRGameController::getInstance()->quitRequests(), quits + 1);
    Director::getInstance()->startAnimation();
    HVRDialogController::getInstance()->removeAllDialog();

    // An up server shows nothing.
    web.answer("/probe.php", 200, "{\"code\": 200}");
    scene->onLoginTimeout(0);
    // The loading log still holds the entry of the failing probe above, so this second answer
    // brings the count to 2.
    ASSERT_TRUE(waitUntil([] { return handled("onGetServerStatus") == 2; }));
    EXPECT_EQ(currentConfirm(), nullptr);
    EXPECT_EQ(HVRGameController::getInstance()->quitRequests(), quits + 1);
}

// Only a time-out in the foreground starts the check. In the background, or when the server did
// answer with an error, the log must stay without the login entry.
TEST_F(ServerListTest, LostSceneLoginRunsTheNetworkCheckOnATimeout) {
    struct Case {
        const char* label;
        NetResult::Error code;
        bool background;
        bool checked;
    };
    const Case cases[] = {
        {"time-out", NetResult::kTimeout, false, true},
        {"time-out in the background", NetResult::kTimeout, true, false},
        {"server error", NetResult::kServerError, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new net controller for every case, so a check logged by the case before can't be taken
        // for this one's.
        HVRNetController::purgeShared();
        HVRGlobalData::shared()->inBackground = c.background;
        scene->onConnectionLost(NetResult::create(c.code, nullptr));
        EXPECT_EQ(net()->getCheckLog() == ";login 1", c.checked) << net()->getCheckLog();
        HVRDialogController::getInstance()->removeAllDialog();
    }
    // The flag sits in shared global data, so it is put back once the cases are through.
    HVRGlobalData::shared()->inBackground = false;
}

TEST_F(ServerListTest, ReloginAndNetworkNoticeAskForTheListAgain) {
    // With both ids empty, a new login can't go straight to a server and has to begin with the
    // list.
    UserDefault::getInstance()->setStringForKey("account_uuid", "");
    UserDefault::getInstance()->setStringForKey("game_uid", "");
    scene->onRelogin(nullptr);
    EXPECT_TRUE(waitUntil([] { return handled("onGetServerList") == 1; }));
    // The Java side's network notice asks for the list while no address is stored.
    scene->onNetworkAvailable(nullptr);
    EXPECT_TRUE(waitUntil([] { return handled("onGetServerList") == 2; }));
    EXPECT_EQ(lists().size(), 2u);
}

}  // namespace
