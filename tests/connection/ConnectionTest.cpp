/*
 * Checks how the network session picks its address, retries, reacts to lost connections and
 * pushes, and turns the answer of a status probe into a dialog. ConnectionTest gives each test
 * known hosts, message texts and a log sink; the tests then drive the session directly, through
 * notices or through the scheduler, and read the outcome from its getters and from the dialog on
 * screen. ProbeTest adds a loopback HTTP server and points webHost at it, so real requests meet a
 * chosen status and body. Session, director and dialogs are shared objects, so a dialog, pause or
 * count left by one step shows in the next unless it is cleared.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <utility>
#include <string>
#include <thread>
#include <vector>

#include "Ext/HVRConnectionNotifications.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRIniParser.h"
#include "Ext/HVRWebRequest.h"
#include "command/PushBase.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRSceneController.h"
#include "scene/HVRSceneContainer.h"
#include "support/LoopbackServer.h"
#include "support/PostLog.h"
#include "support/SessionFixture.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;

namespace {

class ConnectionTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        // Each setting gets its own host, so a test can tell from the address alone which one was
        // used. The %d takes the number in the zone: HVR3 gives agent3.relay.test.
        HVRSettings::set("gameServerHost", "10.0.0.5");
        HVRSettings::set("gameServerHostCommon", "10.0.0.6");
        HVRSettings::set("agentGameServerHostPattern", "agent%d.relay.test");
        HVRSettings::set("webHost", "http://web.test");
        HVRSettings::set("agentWebHost", "http://agent-web.test");
        HVRSceneController::purge();
        HVRGuideController::getInstance()->setCurrentStepId("");
        // These lines decide what currentMessage() returns, for example "Cannot reach the server"
        // for E100088 and "Server down" for E100069. A wording changed here has to change in the
        // expectations too.
        HVRLocalController::shared()->TextINIManager()->parseText(
            "E100083=Logged in elsewhere\nE100087=No network\nE100088=Cannot reach the server\n"
            "E100069=Server down\nconfirm=OK\n105248=Retry\nE100089=Quit\nE100075=Support\n");
        setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it is removed first: a line logged after
        // the object is gone would be added to a dead vector.
        setLogSink(nullptr);
        HVRGuideController::getInstance()->setCurrentStepId("");
        SessionFixture::TearDown();
    }

    // Puts a scene container up so that dialogs can open.
    void showContainer() {
        Director::getInstance()->replaceScene(HVRSceneContainer::create());
        step();
    }
    // Null both when no dialog is open and when the open one is of another type, because
    // dynamic_cast then yields null.
    HVRYesNoDlg* currentConfirm() const {
        return dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    }
    // An empty text stands for a missing dialog or label, so a comparison with an expected message
    // fails instead of dereferencing null.
    std::string currentMessage() const {
        HVRYesNoDlg* dialog = currentConfirm();
        return dialog && dialog->getMessageLabel() ? dialog->getMessageLabel()->getString() : std::string();
    }
    // Matches any part of a line and looks at everything since SetUp, so a hit from an earlier
    // step of the same test counts as well.
    bool logged(const std::string& text) const {
        for (const std::string& line : logLines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> logLines;
};

TEST_F(ConnectionTest, StartAddressFromTheStoreOrTheBuiltInSettings) {
    // The saved fields and the region are the input, where "" and 0 mean that the key stays
    // absent. The fields ip, port and zone are what the session must then report.
    struct Case {
        const char* label;
        const char* savedIp;
        const char* savedZone;
        int savedPort;
        const char* region;
        const char* ip;
        int port;
        const char* zone;
        // The default lets the rows that expect no server list request leave this field out.
        bool serverListDue = false;
    };
    const Case cases[] = {
        {"nothing stored", "", "", 0, "market_global", "10.0.0.5", 9933, "HVR1"},
        {"saved zone without address is ignored", "", "HVR7", 8088, "market_global", "10.0.0.5", 9933, "HVR1"},
        {"saved address", "10.9.9.9", "HVR7", 8088, "market_global", "10.9.9.9", 8088, "HVR7"},
        {"region common", "10.9.9.9", "HVR7", 8088, "common", "10.0.0.6", 9943, "HVR0"},
        {"region common, nothing stored", "", "", 0, "common", "10.0.0.6", 9943, "HVR0"},
        // An address no connection can use is never used: the loading scene asks the list.
        {"saved address -1", "-1", "-1", -1, "market_global", "10.0.0.5", 9933, "HVR1", true},
        {"saved address with a blank", "10.9.9.9 x", "HVR7", 8088, "market_global", "10.0.0.5", 9933, "HVR1", true},
        {"saved port out of range", "10.9.9.9", "HVR7", 70000, "market_global", "10.0.0.5", 9933, "HVR1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The start address belongs to a session, so the old one is dropped before the store is
        // filled. The first net() of the row comes after the region is set and sees this row's
        // values.
        HVRNetController::purgeShared();
        UserDefault* store = UserDefault::getInstance();
        store->deleteValueForKey("account_ip");
        store->deleteValueForKey("account_zone");
        store->deleteValueForKey("account_port");
        if (*c.savedIp) store->setStringForKey("account_ip", c.savedIp);
        if (*c.savedZone) store->setStringForKey("account_zone", c.savedZone);
        if (c.savedPort) store->setIntegerForKey("account_port", c.savedPort);
        HVRGlobalData::shared()->publishRegion = c.region;
        EXPECT_EQ(net()->getIp(), c.ip);
        EXPECT_EQ(net()->getPort(), c.port);
        EXPECT_EQ(net()->getZone(), c.zone);
        EXPECT_EQ(net()->getListedPort(), c.port);
        EXPECT_EQ(net()->isServerListDue(), c.serverListDue);
        EXPECT_TRUE(store->hasKey("account_ip"));
        // Type 3 gives the saved text and not the address in use: for the row with -1 it still
        // returns "-1" while getIp() gives 10.0.0.5.
        EXPECT_EQ(HVRNetController::getIpByType(3), c.savedIp);
    }
}

TEST_F(ConnectionTest, AgentHostsOnlyInChinaAndWhileAllowed) {
    HVRGlobalData* data = HVRGlobalData::shared();
    net()->setZone("HVR3");
    // All three spellings of the country have to open the agent hosts, whatever their case or
    // language prefix.
    for (const char* country : {"CN", "zh_CN", "cn"}) {
        SCOPED_TRACE(country);
        data->country = country;
        EXPECT_TRUE(net()->canUseAgent());
        EXPECT_EQ(net()->getRealIp(), "agent3.relay.test");
        EXPECT_EQ(net()->getRealServerListIp(), "http://agent-web.test");
    }
    net()->setZone("HVR12");
    EXPECT_EQ(net()->getRealIp(), "agent12.relay.test");
    // An empty zone has no number for the pattern, so the plain game host is returned although the
    // agent is still allowed.
    net()->setZone("");
    EXPECT_EQ(net()->getRealIp(), "10.0.0.5");
    // A numbered zone is needed again: with an empty one the plain host below would come back
    // whatever the toggle did.
    net()->setZone("HVR3");

    net()->setIsConnecting(true);
    net()->toggleUseAgent();  // ignored while a connect is under way
    EXPECT_TRUE(net()->getUseAgent());
    net()->setIsConnecting(false);
    net()->toggleUseAgent();
    EXPECT_FALSE(net()->getUseAgent());
    EXPECT_EQ(net()->getRealIp(), "10.0.0.5");
    EXPECT_EQ(net()->getRealServerListIp(), "http://web.test");

    // The agent is switched on again so that the country alone explains the plain host that
    // follows.
    net()->toggleUseAgent();
    data->country = "DE";
    EXPECT_FALSE(net()->canUseAgent());
    EXPECT_EQ(net()->getRealIp(), "10.0.0.5");
}

TEST_F(ConnectionTest, ReconnectionTriesThreeTimesSilentlyThenChecksTheNetwork) {
    showContainer();
    // The first three calls only raise the count to 1, 2 and 3. The fourth finds the tries used
    // up, sets the count back to 0 and runs the network check.
    for (int tick = 1; tick <= 3; ++tick) {
        net()->checkReConnection(5);
        EXPECT_EQ(net()->getReconnectTries(), tick);
        // A network check leaves a tag behind a semicolon in this log, so an empty log shows that
        // none has run.
        EXPECT_EQ(net()->getCheckLog(), "");
    }
    net()->checkReConnection(5);
    EXPECT_EQ(net()->getReconnectTries(), 0);
    EXPECT_EQ(net()->getCheckLog(), ";checkReConnection");
    // No network: the retry-or-quit dialog, and only one of it.
    EXPECT_EQ(currentMessage(), "No network");
    EXPECT_TRUE(currentConfirm()->getBtnCancel()->isVisible());
    net()->checkNetWork("again");
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrDlgCount(), 1);
}

TEST_F(ConnectionTest, ReconnectionTicksFromTheSchedulerAndStopWhenLoggedOut) {
    showContainer();
    // Target and key together name the timer, and isScheduled() below asks for the same pair. The
    // interval of 5 seconds matches step(5.0f), so one step brings one tick.
    Director::getInstance()->getScheduler()->schedule([](float dt) { HVRNetController::shared()->checkReConnection(dt); },
                                                      net(), 5.0f, false, "checkReConnection");
    for (int tick = 1; tick <= 3; ++tick) step(5.0f);
    EXPECT_EQ(net()->getReconnectTries(), 3);
    step(5.0f);
    EXPECT_EQ(net()->getCheckLog(), ";checkReConnection");
    // The tick that starts the network check also removes the timer, so no further retries pile up
    // behind the dialog.
    EXPECT_FALSE(Director::getInstance()->getScheduler()->isScheduled("checkReConnection", net()));

    // The tutorial or the background keep the dialog away; the counter starts again.
    HVRDialogController::getInstance()->removeAllDialog();
    HVRGuideController::getInstance()->setCurrentStepId("6120300");
    // Three calls use up the tries again. The fourth would open the dialog, but the guide step
    // blocks it, so the count restarts at 1 instead of 0 and the log gains no second tag.
    for (int tick = 0; tick < 3; ++tick) net()->checkReConnection(5);
    net()->checkReConnection(5);
    EXPECT_EQ(net()->getReconnectTries(), 1);
    EXPECT_EQ(net()->getCheckLog(), ";checkReConnection");

    net()->setIsLogout(true);
    // The count was 1 before this call; a logged-out session clears it instead of counting on.
    net()->checkReConnection(5);
    EXPECT_EQ(net()->getReconnectTries(), 0);
}

TEST_F(ConnectionTest, LostConnectionWithoutNetworkShowsTheNetworkCheck) {
    showContainer();
    net()->setIsConnecting(true);
    net()->setIsChangingServer(true);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kConnectionLost);
    // The connecting flag is cleared even during a server switch; the switch holds back only the
    // check and its dialog.
    EXPECT_FALSE(net()->getIsConnecting());
    EXPECT_EQ(net()->getCheckLog(), "");  // a server switch is no failure

    net()->setIsChangingServer(false);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kConnectionLost);
    EXPECT_EQ(net()->getCheckLog(), ";onConnectionLost2");
    EXPECT_EQ(currentMessage(), "No network");
    EXPECT_NE(HVRGameController::getInstance()->getLoadingLogString().find("onConnectionLost"), std::string::npos);
}

TEST_F(ConnectionTest, LoginKickPausesAndOffersOnlyQuitting) {
    showContainer();
    net();  // the session observes the Java client from its creation
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kLoginKick);
    EXPECT_TRUE(Director::getInstance()->isPaused());
    HVRYesNoDlg* dialog = currentConfirm();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(currentMessage(), "Logged in elsewhere");
    EXPECT_FALSE(dialog->getBtnCancel()->isVisible());
    ASSERT_NE(dialog->getCloseCallback(), nullptr);  // closing quits as well
    // A missing node and a hidden one are both accepted; only a visible one fails.
    EXPECT_EQ(dialog->getNetNode() ? dialog->getNetNode()->isVisible() : false, false);
    // The count is read first because only the increase matters: pressing OK must add exactly one
    // request.
    const int quits = HVRGameController::getInstance()->quitRequests();
    dialog->keyPressedBtnOk();
    EXPECT_EQ(HVRGameController::getInstance()->quitRequests(), quits + 1);
    // The pause sits in the shared director, so it is lifted before another test runs frames.
    Director::getInstance()->resume();
}

TEST_F(ConnectionTest, PushDispatcherHoldsPaymentsInTheBackgroundAndGatesBeforeTheLoginData) {
    showContainer();
    HVRGlobalData* data = HVRGlobalData::shared();
    auto push = [](const char* cmd) {
        Dictionary* message = Dictionary::create();
        message->setObject(String::create(cmd), "cmd");
        return message;
    };
    data->inBackground = true;
    Dictionary* firstPay = push("push.pay");
    Dictionary* secondPay = push("push.pay");
    PushBase::handleResponse(firstPay);
    PushBase::handleResponse(push("push.user.off"));
    PushBase::handleResponse(secondPay);
    // One payment push is held at a time and the later one replaces the earlier. The push between
    // them neither takes that place nor pauses the game.
    EXPECT_EQ(data->pendingPayPush.get(), secondPay);
    EXPECT_FALSE(Director::getInstance()->isPaused());

    data->inBackground = false;
    data->initFinished = false;
    PushBase::handleResponse(push("user.same"));  // before the login data: dropped
    EXPECT_FALSE(Director::getInstance()->isPaused());
    EXPECT_FALSE(logged("no handler"));

    data->initFinished = true;
    PushBase::handleResponse(push("push.no.such.name"));  // no route: dropped without a trace
    EXPECT_FALSE(logged("push.no.such.name"));
    // The command that did nothing before initFinished now pauses the game, so the earlier silence
    // came from the gate and not from a missing route.
    PushBase::handleResponse(push("user.same"));
    EXPECT_TRUE(Director::getInstance()->isPaused());
    EXPECT_EQ(currentMessage(), "Logged in elsewhere");
    Director::getInstance()->resume();
    // A null message must simply return; reaching the end of the test is the check.
    PushBase::handleResponse(nullptr);
}

// A status page on loopback that answers every probe with the body set for it.
class ProbeServer {
public:
    ProbeServer() {
        server.http.Get("/probe.php", [this](const httplib::Request& request, httplib::Response& response) {
            // The handler runs on a server thread while the test thread reads the queries, so both
            // sides take this mutex.
            std::lock_guard<std::mutex> lock(mutex);
            queries.push_back(request.params);
            response.status = status;
            response.set_content(body, "application/json");
        });
        // Listening starts after the route is registered, so no request can arrive before there is
        // an answer for it.
        server.listen();
    }
    std::string url() const { return server.url(); }

    std::mutex mutex;
    std::vector<httplib::Params> queries;
    std::string body;
    int status = 200;
    LoopbackServer server;  // last: stops before what its handler uses
};

class ProbeTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        HVRSettings::set("webHost", probe.url());
        // Outside China the agent web host is not used, so the probe goes to webHost, which is the
        // loopback server.
        HVRGlobalData::shared()->country = "DE";
        // Sent raw, the "&" would end this parameter after "g"; the value is chosen to show that
        // it is encoded.
        UserDefault::getInstance()->setStringForKey("game_uid", "g&1 2");
        UserDefault::getInstance()->setStringForKey("server_id", "7");
        UserDefault::getInstance()->setStringForKey("account_ip", "10.9.9.9");
    }
    // Frames until the probe's answer has been handled (a few seconds at most).
    bool probeAndWait() {
        const int before = net()->getConnectTimes();
        net()->getServerStatus();
        // The answer is handled while frames run, so waiting without step() would never end well.
        // Each round also sleeps a millisecond to let the server work, which makes the limit at
        // least five seconds.
        for (int i = 0; i < 5000 && net()->getConnectTimes() == before; ++i) {
            step(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // False on a timeout, where the count has not moved, and also if it rose by more than one.
        return net()->getConnectTimes() == before + 1;
    }
    ProbeServer probe;
};

TEST_F(ProbeTest, UpServerGetsTheRetryDialogWithItsQuery) {
    showContainer();
    probe.body = "{\"code\": 200}";
    ASSERT_TRUE(probeAndWait());
    EXPECT_EQ(currentMessage(), "Cannot reach the server");
    EXPECT_TRUE(currentConfirm()->getBtnCancel()->isVisible());
    std::lock_guard<std::mutex> lock(probe.mutex);
    // An assertion that stops the test, because the next line indexes the first query.
    ASSERT_EQ(probe.queries.size(), 1u);
    httplib::Params& query = probe.queries[0];
    // The marker keeps a parameter that was not sent apart from one sent with an empty value.
    auto value = [&query](const char* key) {
        auto it = query.find(key);
        return it == query.end() ? std::string("<missing>") : it->second;
    };
    EXPECT_EQ(value("loginFlag"), "1");
    EXPECT_EQ(value("country"), "DE");
    EXPECT_EQ(value("gameuid"), "g&1 2");  // travels encoded, arrives whole
    EXPECT_EQ(value("serverId"), "7");
    EXPECT_EQ(value("serverIp"), "10.9.9.9");
    EXPECT_EQ(value("uuid"), HVRDevice::getDeviceUid());
}

TEST_F(ProbeTest, AnswersDecideBetweenUpAndDown) {
    struct Case {
        const char* label;
        int status;
        const char* body;
        const char* message;  ///< of the dialog shown
    };
    // Codes 0 and 200 and an answer that is no object mean the server is up, so the player gets
    // the retry text. Other codes mean down, with the answer's message if it has one. The two
    // oversized codes must not wrap round to a small number that could pass for up.
    const Case cases[] = {
        {"code 0 is up", 200, "{\"code\": 0}", "Cannot reach the server"},
        {"not an object is up", 200, "[1]", "Cannot reach the server"},
        {"error code is down with its message", 200, "{\"code\": 503, \"message\": \"Maintenance\"}", "Maintenance"},
        {"error code without message", 200, "{\"code\": 1}", "Server down"},
        {"200 as a text is up", 200, "{\"code\": \"200\"}", "Cannot reach the server"},
        {"a code beyond every integer is down", 200, "{\"code\": 1e300}", "Server down"},
        {"a code beyond 64 bits is down", 200, "{\"code\": 99999999999999999999}", "Server down"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        showContainer();
        probe.status = c.status;
        probe.body = c.body;
        ASSERT_TRUE(probeAndWait());
        EXPECT_EQ(currentMessage(), c.message);
        // A dialog left open could satisfy the next row with the old text.
        HVRDialogController::getInstance()->removeAllDialog();
    }
}

TEST(WebAnswerTest, NumbersAreReadWithinRangeAndTextsAsTheyStand) {
    // The unsigned and wide values end in 32 one bits, so plain narrowing would turn them into -1,
    // the very fallback used below.
    const nlohmann::json answer = nlohmann::json::parse(R"({
        "int": 17, "negative": -3, "huge": 1e300, "tiny": -1e300, "unsigned": 18446744073709551615,
        "wide": 9223372036854775807, "fraction": 2.9, "text": "42abc", "long text": "99999999999",
        "word": "x", "flag": true, "list": [1], "name": "HVR12", "null": null})");
    // Numbers are clamped to 32 bits and fractions cut, 2.9 to 2. Texts are read up to the first
    // non-digit, so "42abc" gives 42 and "x" gives 0. A flag, list, null or missing key gives the
    // fallback.
    const std::pair<const char*, int> ints[] = {
        {"int", 17},          {"negative", -3},          {"huge", INT32_MAX}, {"tiny", INT32_MIN},
        {"unsigned", INT32_MAX}, {"wide", INT32_MAX},    {"fraction", 2},     {"text", 42},
        {"long text", INT32_MAX}, {"word", 0},           {"flag", -1},        {"list", -1},
        {"null", -1},         {"missing", -1},
    };
    for (const auto& [key, value] : ints) EXPECT_EQ(HVRWebRequest::intOf(answer, key, -1), value) << key;
    EXPECT_EQ(HVRWebRequest::textOf(answer, "name"), "HVR12");
    EXPECT_EQ(HVRWebRequest::textOf(answer, "int"), "17");
    // Integers are turned into text, but fractions and flags are not and give the fallback.
    EXPECT_EQ(HVRWebRequest::textOf(answer, "fraction", "-"), "-");
    EXPECT_EQ(HVRWebRequest::textOf(answer, "flag", "-"), "-");
    EXPECT_EQ(HVRWebRequest::intOf(nlohmann::json::array(), "int", 5), 5);
}

TEST(WebAnswerTest, HostsAndPortsAreCheckedBeforeUse) {
    for (const char* host : {"127.0.0.1", "game.example.com", "::1", "s-1_a.test"})
        EXPECT_TRUE(HVRNetController::isUsableHost(host)) << host;
    // The last entry has 254 characters, one more than a DNS name may have. "-1" fails for its
    // leading hyphen position, while the hyphen inside "s-1_a.test" is accepted.
    for (const std::string& host : {std::string(), std::string("-1"), std::string("a b"), std::string("a/b"),
                                    std::string("x\n"), std::string(254, 'a')})
        EXPECT_FALSE(HVRNetController::isUsableHost(host)) << host;
    // Zero means unusable. Unlike intOf(), the whole text must be digits: "80a" and " 80" give 0
    // instead of 80. A leading zero does not mean octal, so "080" is 80.
    const std::pair<const char*, int> ports[] = {{"9933", 9933}, {"1", 1},     {"65535", 65535}, {"0", 0},
                                                 {"65536", 0},   {"-1", 0},    {"99999999999", 0}, {"80a", 0},
                                                 {"", 0},        {" 80", 0},   {"080", 80}};
    for (const auto& [text, port] : ports) EXPECT_EQ(HVRNetController::parsePort(text), port) << text;
}

TEST_F(ProbeTest, FailedProbeOnTheLoadingSceneReportsAConnectError) {
    PostLog errors({notice::kSfsConnectError});
    // With no container shown, three failed probes in a row each post the connect error and open
    // no path to the down message yet.
    probe.status = 500;
    for (int attempt = 1; attempt <= 3; ++attempt) ASSERT_TRUE(probeAndWait());
    EXPECT_EQ(errors.count(), 3);
    // The fourth failure in a row is reported as a server that is down.
    showContainer();
    ASSERT_TRUE(probeAndWait());
    // The count stays at 3 because the fourth failure opens the dialog instead of posting another
    // error.
    EXPECT_EQ(errors.count(), 3);
    EXPECT_EQ(currentMessage(), "Server down");
}

}  // namespace
