// The start-up road against servers that misbehave: bad server lists, logins without an answer,
// slow data sets, broken frames and lost connections. Each ends in a clear notice and a way on,
// never in a lock-out or a silent wait.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "Ext/HVRScreenNotifications.h"
#include "model/HVRClock.h"
#include "model/HVRRecordHelpers.h"
#include "net/RawSocket.h"
#include "net/StartupFixture.h"
#include "support/SessionFixture.h"

namespace {

std::string lang(const std::string& key) { return HVRRecordHelpers::text(key); }

// One frame of the wire: the 4-byte length, then the body.
std::string frame(const std::string& body) { return RawSocket::header(static_cast<uint32_t>(body.size())) + body; }

// The six requests the login data's follow-up step sends.
const std::vector<std::string> kFollowUps = {"cross.server.ls", "act.ls",     "show.status.item",
                                             "achieve.ls",      "medal.list", "daily.quest.ls"};

class StartupFaultsTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        // The default game port and its fallback are closed ports here: whatever else runs on
        // this machine, a try on them fails at once.
        HVRSettings::set("gameServerPort", std::to_string(defaultPort.port()));
        HVRSettings::set("gameServerFallbackPort", std::to_string(fallbackPort.port()));
        ASSERT_NE(server.port(), 9933);
    }
    void TearDown() override {
        HVRClock::setMonotonicSource(nullptr);
        StartupFixture::TearDown();
    }

    static HVRYesNoDlg* noticeWith(const std::string& key) {
        HVRYesNoDlg* dialog = currentDialog();
        return dialog && dialog->getMessageLabel() && dialog->getMessageLabel()->getString() == lang(key) ? dialog
                                                                                                           : nullptr;
    }
    // The network notices that offer a retry: reachable server, no network.
    static HVRYesNoDlg* retryNotice() {
        if (HVRYesNoDlg* dialog = noticeWith("E100088")) return dialog;
        return noticeWith("E100087");
    }
    int serverListRequests() const {
        int count = 0;
        for (const DevServer::WebRequest& request : server.webRequests()) count += request.path == "/getserverlist.php";
        return count;
    }
    // The reply time-out's 60 s on the monotonic clock, then the 5 s tick that sees it.
    static void outwaitTheReplyTimeout() {
        HVRClock::advanceMonotonic(61);
        advance(6.0f, 0.1f);
    }
    // Answers every retry notice until the city shows; the number of notices answered.
    int retryUntilInCity(int maxNotices = 6) {
        int answered = 0;
        while (answered <= maxNotices) {
            if (!pumpUntil([] { return inCity() || retryNotice() != nullptr; }, kRoadFrames)) return -1;
            if (inCity()) return answered;
            retryNotice()->keyPressedBtnOk();
            ++answered;
        }
        return -1;
    }
    // Every login the server saw came on its own port (the only one it listens on), and the store
    // never held another.
    void expectTheListedPortKept() {
        EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("account_port"), server.port());
        EXPECT_EQ(HVRNetController::shared()->getListedPort(), server.port());
        EXPECT_EQ(HVRNetController::shared()->getPort(), server.port());
    }

    ClosedPort defaultPort;
    ClosedPort fallbackPort;
};

// --- the server list ---

TEST_F(StartupFaultsTest, ABadServerListAnswerStoresNothingShowsTheRetryNoticeAndIsAskedAgain) {
    struct Case {
        const char* what;
        int status;
        std::string body;
    };
    auto entry = [](const json& server) { return json{{"serverList", {server}}, {"country", "1"}}.dump(); };
    const json good = {{"ip", "127.0.0.1"}, {"port", "9940"}, {"zone", "HVR1"}, {"gameUid", "10001"}, {"uuid", "u1"}};
    auto without = [&](const char* key) {
        json server = good;
        server.erase(key);
        return entry(server);
    };
    auto with = [&](const char* key, const json& value) {
        json server = good;
        server[key] = value;
        return entry(server);
    };
    const Case cases[] = {
        {"no ip", 200, without("ip")},
        {"ip a number", 200, with("ip", 127001)},
        {"ip -1", 200, with("ip", "-1")},
        {"ip with a blank", 200, with("ip", "127.0.0.1 x")},
        {"no port", 200, without("port")},
        {"port a word", 200, with("port", "http")},
        {"port 0", 200, with("port", "0")},
        {"port above 65535", 200, with("port", 70000)},
        {"port a fraction", 200, with("port", 9933.5)},
        {"port out of every range", 200, with("port", 1e300)},
        {"no zone", 200, without("zone")},
        {"zone a number", 200, with("zone", 12)},
        {"entry not an object", 200, json{{"serverList", {"127.0.0.1"}}}.dump()},
        {"not JSON", 200, "<html>busy</html>"},
        {"larger than the limit", 200, std::string(5 * 1024 * 1024, ' ') + entry(good)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forgetGameState();
        server.setWebAnswer("/getserverlist.php", c.status, c.body);
        const int before = serverListRequests();
        launch();
        // This start and the next one: each asks the list, stores nothing and offers the retry.
        for (int start = 1; start <= 2; ++start) {
            if (start == 2) {
                forgetGameState();
                launch();
            }
            ASSERT_TRUE(pumpUntil([] { return noticeWith("E100048") != nullptr; }, kRoadFrames)) << wholeLog();
            EXPECT_EQ(serverListRequests(), before + start);
            UserDefault* store = UserDefault::getInstance();
            for (const char* key : {"account_ip", "account_zone", "game_uid", "account_uuid", "server_id"})
                EXPECT_EQ(store->getStringForKey(key), "") << key;
            EXPECT_EQ(store->getIntegerForKey("account_port"), 0);
            EXPECT_EQ(receivedCount("login"), 0);
        }
    }
}

TEST_F(StartupFaultsTest, AStoredAddressThatCannotBeUsedSendsTheStartToTheServerList) {
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("game_uid", "10001");
    store->setStringForKey("account_uuid", kDeviceUid);
    store->setStringForKey("account_ip", "-1");
    store->setStringForKey("account_zone", "-1");
    store->setIntegerForKey("account_port", -1);
    store->flush();
    launch();
    ASSERT_TRUE(pumpUntil(inCity, kRoadFrames)) << wholeLog();
    EXPECT_EQ(serverListRequests(), 1);
    EXPECT_EQ(store->getStringForKey("account_ip"), "127.0.0.1");
    expectArrivedWithTheServerListAccount();
}

TEST_F(StartupFaultsTest, AListedPortThatNeverAnswersIsTriedWithItsFallbackThenTheListIsAskedAgain) {
    // The first list names a port nothing listens on; the list asked again names the server's.
    ClosedPort dead;
    server.setWebAnswer("/getserverlist.php", 200,
                        json{{"serverList",
                              {{{"ip", "127.0.0.1"}, {"port", std::to_string(dead.port())}, {"zone", "HVR1"},
                                {"gameUid", "10001"}, {"uuid", kDeviceUid}}}},
                             {"country", "1"}}
                            .dump());
    launch();
    std::vector<int> triedPorts;
    int notices = 0;
    while (serverListRequests() < 2 && notices < 6) {
        ASSERT_TRUE(pumpUntil([] { return retryNotice() != nullptr; }, kRoadFrames)) << wholeLog();
        EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("account_port"), dead.port());
        triedPorts.push_back(HVRNetController::shared()->getPort());
        if (notices == 0) server.setWebAnswer("/getserverlist.php", 0, "");
        retryNotice()->keyPressedBtnOk();
        ++notices;
        pumpFrames(5);
    }
    // After each failed attempt the other port of the pair is next: the fallback, the listed port,
    // the fallback; after the third failure the retry asks the list again.
    EXPECT_EQ(triedPorts, (std::vector<int>{defaultPort.port(), dead.port(), defaultPort.port()}));
    ASSERT_EQ(serverListRequests(), 2);
    ASSERT_TRUE(pumpUntil(inCity, kRoadFrames)) << wholeLog();
    expectTheListedPortKept();
    EXPECT_EQ(receivedCount("login"), 1);
}

// --- the login ---

TEST_F(StartupFaultsTest, ALoginWithoutAnAnswerEndsInTheRetryNoticeAndTheRetryLogsIn) {
    server.setSilent("login", true);
    launch();
    ASSERT_TRUE(pumpUntil([this] { return receivedCount("login") == 1; }, kRoadFrames)) << wholeLog();
    // Connected, but unanswered: nothing shows before the reply time-out...
    advance(5.0f, 0.1f);
    EXPECT_EQ(retryNotice(), nullptr);
    EXPECT_TRUE(HVRNetController::shared()->isConnected());
    // ... and the notice with its retry after it, on a socket now closed.
    outwaitTheReplyTimeout();
    ASSERT_TRUE(pumpUntil([] { return retryNotice() != nullptr; }, kRoadFrames)) << wholeLog();
    EXPECT_FALSE(HVRNetController::shared()->isConnected());

    server.setSilent("login", false);
    ASSERT_GE(retryUntilInCity(), 1) << wholeLog();
    EXPECT_EQ(receivedCount("login"), 2);
    expectTheListedPortKept();
}

TEST_F(StartupFaultsTest, ASlowLoginDataRequestIsNeverInFlightTwice) {
    // Director time and the reply clock move together: 150 s of a server that never answers.
    HVRClock::setMonotonicSource([] { return static_cast<int64_t>(Director::getInstance()->getTotalTime() * 1000); });
    server.setPushInitOnLogin(false);
    server.setSilent("login.init", true);
    launch();
    ASSERT_TRUE(pumpUntil([] { return logged("HVRLoadingScene:doResourceUpdate") > 0; }, kRoadFrames)) << wholeLog();
    size_t mostWaiting = 0;
    for (int second = 0; second < 150; ++second) {
        advance(1.0f, 0.25f);
        size_t waiting = 0;
        HVRNetController* net = HVRNetController::shared();
        for (const auto* queue : {&net->getRequestQueue(), &net->getSentQueue()})
            for (const auto& command : *queue) waiting += command->getCommand() == "login.init";
        mostWaiting = std::max(mostWaiting, waiting);
    }
    EXPECT_EQ(mostWaiting, 1u);
    // The first ask after 10 s, then one again each time the 60 s time-out ends the last.
    EXPECT_GE(receivedCount("login.init"), 2);
    EXPECT_LE(receivedCount("login.init"), 4);

    // Once the server answers, the road goes on.
    server.setSilent("login.init", false);
    HVRClock::advanceMonotonic(61);
    ASSERT_TRUE(pumpUntil(inCity, kRoadFrames)) << wholeLog();
    EXPECT_EQ(posted(notice::kInitFinish), 1);
}

TEST_F(StartupFaultsTest, TheFollowUpRequestsReachTheServerRightAfterTheLoginData) {
    launch();
    ASSERT_TRUE(pumpUntil([this] { return posted(notice::kInitFinish) == 1; }, kRoadFrames)) << wholeLog();
    for (const std::string& name : kFollowUps) EXPECT_EQ(receivedCount(name), 0) << name;
    // One per frame from the task queue.
    int frames = 0;
    ASSERT_TRUE(pumpUntil(
        [&] {
            ++frames;
            return std::all_of(kFollowUps.begin(), kFollowUps.end(),
                               [this](const std::string& name) { return receivedCount(name) == 1; });
        },
        30))
        << wholeLog();
    EXPECT_LE(frames, 15);
    EXPECT_TRUE(HVRNetController::shared()->getRequestQueue().empty());
}

// --- faults on the wire ---

// How the server misbehaves, and when.
struct WireFault {
    const char* name;
    enum When { kForTheLogin, kAfterTheLogin } when;
    std::string bytes;      ///< written in place of the login reply, or after it
    bool thenClose;         ///< the server closes the socket after the bytes
    bool answerNeverComes;  ///< the socket stays open: only the reply time-out ends the wait
};

std::string deepNesting(int levels) {
    return R"({"cmd": "login", "params": {"x": )" + std::string(levels, '[') + std::string(levels, ']') + "}}";
}

const WireFault kWireFaults[] = {
    {"header of 2 GiB", WireFault::kForTheLogin, RawSocket::header(0x80000000u) + "{}", false, false},
    {"frame of 20 MiB", WireFault::kForTheLogin, RawSocket::header(20u << 20) + std::string(64 * 1024, ' '), false,
     false},
    {"truncated frame", WireFault::kForTheLogin, RawSocket::header(1000) + R"({"cmd": "lo)", true, false},
    {"not JSON", WireFault::kForTheLogin, frame("login ok"), false, true},
    {"nested 10,000 deep", WireFault::kForTheLogin, frame(deepNesting(10000)), false, true},
    {"cmd not a text", WireFault::kForTheLogin, frame(R"({"cmd": {"login": 1}, "params": {}})"), false, true},
    {"login params not a dictionary", WireFault::kForTheLogin, frame(R"({"cmd": "login", "params": "x"})"), false,
     false},
    {"init params not a dictionary", WireFault::kAfterTheLogin, frame(R"({"cmd": "init", "params": 5})"), false,
     false},
    {"closed after the login reply", WireFault::kAfterTheLogin, "", true, false},
    {"closed in the middle of the data set", WireFault::kAfterTheLogin, "", true, false},
};

// Test names and failure messages show the fault's name, not its bytes.
void PrintTo(const WireFault& fault, std::ostream* out) { *out << fault.name; }

class WireFaultTest : public StartupFaultsTest, public ::testing::WithParamInterface<WireFault> {};

TEST_P(WireFaultTest, EndsInTheRetryNoticeAndARetryLogsInOnTheListedPort) {
    const WireFault& fault = GetParam();
    std::string bytes = fault.bytes;
    if (std::string(fault.name) == "closed in the middle of the data set") {
        std::ifstream file(DevServer::defaultLoginDataFile());
        const json data = json::parse(file, nullptr, false);
        ASSERT_TRUE(data.is_object());
        const std::string body = json{{"cmd", "init"}, {"params", data}}.dump();
        bytes = frame(body).substr(0, 4 + body.size() / 2);
    }
    if (fault.when == WireFault::kForTheLogin) server.setSilent("login", true);
    else server.setPushInitOnLogin(false);
    server.setSilent("login.init", true);
    launch();
    if (fault.when == WireFault::kForTheLogin) {
        ASSERT_TRUE(pumpUntil([this] { return receivedCount("login") == 1; }, kRoadFrames)) << wholeLog();
    } else {
        ASSERT_TRUE(pumpUntil([this] { return posted(notice::kLoginSucess) == 1; }, kRoadFrames)) << wholeLog();
    }
    // The fault, then a server that behaves again.
    if (!bytes.empty()) server.pushRaw(bytes);
    if (fault.thenClose) server.dropConnections();
    server.setSilent("login", false);
    server.setSilent("login.init", false);
    server.setPushInitOnLogin(true);
    if (fault.answerNeverComes) {
        advance(2.0f, 0.1f);
        EXPECT_EQ(retryNotice(), nullptr) << "before the reply time-out";
        outwaitTheReplyTimeout();
    }

    ASSERT_TRUE(pumpUntil([] { return retryNotice() != nullptr || inCity(); }, kRoadFrames)) << wholeLog();
    EXPECT_NE(retryNotice(), nullptr) << "the fault shows as the network notice";
    EXPECT_EQ(HVRGlobalData::shared()->initFinished, false) << "nothing of a broken data set is applied";
    ASSERT_GE(retryUntilInCity(), 0) << wholeLog();
    pumpFrames(60);
    // The broken login and the one retry that reached the server.
    EXPECT_EQ(receivedCount("login"), 2);
    expectTheListedPortKept();
    EXPECT_EQ(posted(notice::kInitFinish), 1);
    EXPECT_EQ(HVRGlobalData::shared()->playerInfo.uid, "10001");
    EXPECT_EQ(HVRGlobalData::shared()->playerInfo.name, "Tester");
}

INSTANTIATE_TEST_SUITE_P(Faults, WireFaultTest, ::testing::ValuesIn(kWireFaults),
                         [](const ::testing::TestParamInfo<WireFault>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

// --- in the city ---

TEST_F(StartupFaultsTest, APushStormOfOneNoticeOpensItOnce) {
    launch();
    ASSERT_TRUE(pumpUntil(inCity, kRoadFrames)) << wholeLog();
    const int dialogsBefore = HVRDialogController::getInstance()->getCurrDlgCount();
    // The server going down, announced a hundred times.
    for (int i = 0; i < 100; ++i) server.push({{"cmd", "push.server.stop"}, {"params", {{"t", "1"}}}});
    ASSERT_TRUE(pumpUntil([] { return noticeWith("E100069") != nullptr; }, kRoadFrames));
    pumpFrames(120);
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrDlgCount(), dialogsBefore + 1);
}

TEST_F(StartupFaultsTest, DroppedConnectionsInTheCityLoseAndDoubleNoCommand) {
    launch();
    ASSERT_TRUE(pumpUntil(inCity, kRoadFrames)) << wholeLog();
    pumpFrames(30);  // the follow-up requests go first
    // One recorder per command: each command's own results.
    std::vector<HVRSafeObject<ResultRecorder>> results;
    int made = 0;
    auto sendOne = [&] {
        auto* recorder = new ResultRecorder();
        results.emplace_back(recorder);
        recorder->release();
        auto* command = new CommandBase("user.tick." + std::to_string(made++));
        command->setCallback(recorder->callback());
        command->sendAndRelease();
    };
    auto resultsIn = [&] {
        size_t count = 0;
        for (const auto& recorder : results) count += recorder->codes.size();
        return static_cast<int>(count);
    };
    // A command every frame; the server drops every connection five times.
    for (int drop = 0; drop < 5; ++drop) {
        for (int frame = 0; frame < 20; ++frame) {
            sendOne();
            pumpFrames(1);
        }
        const int lostBefore = posted(notice::kConnectionLost);
        const int connectedBefore = posted(notice::kConnected);
        server.dropConnections();
        ASSERT_TRUE(pumpUntil([&] { return posted(notice::kConnectionLost) > lostBefore; }));
        for (int frame = 0; frame < 20; ++frame) {
            sendOne();
            pumpFrames(1);
        }
        // Connected again (by the next command or the five-second check) and logged in again.
        ASSERT_TRUE(pumpUntil([&] { return posted(notice::kConnected) > connectedBefore; }, 2000)) << wholeLog();
    }
    // Everything waiting leaves and is answered ...
    ASSERT_TRUE(pumpUntil([&] { return resultsIn() == made; }, 6000)) << wholeLog();
    // ... once: no result comes a second time later.
    pumpFrames(120);
    EXPECT_EQ(resultsIn(), made);

    std::multiset<std::string> received;
    for (const json& frame : server.received()) {
        const std::string cmd = frame.value("cmd", std::string());
        if (cmd.rfind("user.tick.", 0) == 0) received.insert(cmd);
    }
    // Every command has one result; an answered one reached the server once, a failed one (in
    // flight at a drop) at most once; nothing reached it that was not made here.
    int answered = 0;
    for (int i = 0; i < made; ++i) {
        const std::string name = "user.tick." + std::to_string(i);
        const std::vector<int>& codes = results[static_cast<size_t>(i)]->codes;
        ASSERT_EQ(codes.size(), 1u) << name;
        if (codes[0] == 0) {
            ++answered;
            EXPECT_EQ(received.count(name), 1u) << name;
        } else {
            EXPECT_LE(received.count(name), 1u) << name;
        }
    }
    for (const std::string& cmd : received) {
        const int number = HVRRecordHelpers::parseInt(cmd.substr(sizeof("user.tick.") - 1));
        EXPECT_TRUE(number >= 0 && number < made) << cmd;
    }
    EXPECT_GT(answered, made / 2);
    // The data set was applied once: the re-logins of the session do not apply it again.
    EXPECT_EQ(posted(notice::kInitFinish), 1);
    EXPECT_EQ(HVRSceneController::getInstance()->getCurrentSceneId(), HVRSceneController::kCitySceneId);
}

}  // namespace
