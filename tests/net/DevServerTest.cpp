/*
 * Drives a DevServer over a real socket: a raw client sends command frames, and the tests compare
 * the replies, pushes and closes it reads with the frames the server records as received. The
 * fixture loads the data, starts the server on a port the system picks and then connects the
 * client, so a test begins with one open connection. Replies, delays and silence are changed on
 * the server object while that connection stays open. Several checks rest on order: an answer to a
 * later command shows that nothing was sent for an earlier one. The tests outside the fixture
 * build their own servers to check starting, stopping and loading.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "DevServer.h"
#include "net/RawSocket.h"
#include "support/EngineTest.h"

using nlohmann::json;

namespace {

// Without params the frame carries an empty object, not null. That is also the shape of the answer
// to an unknown command, so the helper builds both the frames to send and the replies to expect.
json message(const std::string& cmd, json params = json::object()) {
    return json{{"cmd", cmd}, {"params", std::move(params)}};
}

// The server with its default fixtures, a small login data set and one raw client.
class DevServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT here ends SetUp and gtest then skips the test body, so no test runs
        // against a server that did not start.
        ASSERT_TRUE(server.loadFixtures(DevServer::defaultFixturesDir()));
        server.setLoginData(json{{"user", {{"uid", "10001"}}}, {"db_timezone_offset", "1700000000"}});
        ASSERT_TRUE(server.start(0));
        ASSERT_GT(server.port(), 0);
        ASSERT_TRUE(client.connect(server.port()));
    }

    // The reply to one command sent by the raw client.
    json ask(const json& frame) {
        // This is EXPECT because ASSERT can't be used in a function that returns a value. The next
        // frame is returned whatever its command, so a push still unread would be taken for the
        // reply.
        EXPECT_TRUE(client.sendFrame(frame));
        return client.readFrame().value_or(json("no reply"));
    }

    // Declared before the client, so the client is destroyed first and the server outlives it.
    DevServer server;
    RawSocket client;
};

TEST_F(DevServerTest, LoginAnswersThenPushesTheLoginDataAndNeverKeepsThePassword) {
    json login = {{"cmd", "login"}, {"zone", "HVR7"}, {"user", "player"}, {"password", "s3cret"},
                  {"params", {{"lv", 3}}}};
    ASSERT_TRUE(client.sendFrame(login));
    // A missing frame becomes a null json. Indexing that by key gives null again, so the checks
    // below fail without an exception.
    json reply = client.readFrame().value_or(json());
    EXPECT_EQ(reply["cmd"], "login");
    EXPECT_EQ(reply["params"]["uid"], "10001");
    json init = client.readFrame().value_or(json());
    EXPECT_EQ(init, message("init", {{"user", {{"uid", "10001"}}}, {"db_timezone_offset", "1700000000"}}));

    EXPECT_EQ(ask(message("login.init"))["params"]["user"]["uid"], "10001");
    // The logout reply names the zone of the login.
    EXPECT_EQ(ask(message("logout")), message("logout", {{"zoneName", "HVR7"}}));

    std::vector<json> received = server.received();
    // The three are login, login.init and logout; the server's own replies and its init push are
    // not counted. ASSERT guards the indexing that follows.
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0]["password"], "***");
    EXPECT_EQ(received[0]["user"], "player");
    EXPECT_EQ(received[0]["params"]["lv"], 3);
    EXPECT_EQ(received[1]["cmd"], "login.init");
    // Searching the dumped frame also finds the password under a key other than "password".
    EXPECT_EQ(received[0].dump().find("s3cret"), std::string::npos);
}

TEST_F(DevServerTest, LoginWithoutTheInitPushOnlyAnswers) {
    server.setPushInitOnLogin(false);
    EXPECT_EQ(ask(json{{"cmd", "login"}, {"zone", "HVR0"}, {"params", json::object()}})["cmd"], "login");
    // An unwanted init push would be the next frame in line, and this would read "init" in place
    // of "after.login".
    EXPECT_EQ(ask(message("after.login"))["cmd"], "after.login");
}

TEST_F(DevServerTest, CommandsAreAnsweredFromTheScriptedTableOrWithEmptyParams) {
    server.setReply("set.by.test", json{{"status", "2"}});
    struct Case {
        const char* cmd;
        json params;
    } cases[] = {
        {"echo.sample", json{{"count", 3}, {"ratio", 1.5}, {"ok", true}, {"list", {1, "two", {{"three", 3}}}}}},
        {"set.by.test", json{{"status", "2"}}},
        {"no.such.command", json::object()},
    };
    // The {"a": 1} sent along must not come back: the params of the answer depend on the command
    // alone.
    for (const Case& c : cases) {
        EXPECT_EQ(ask(message(c.cmd, {{"a", 1}})), message(c.cmd, c.params)) << c.cmd;
    }
    // A scripted login reply replaces the fixture's.
    server.setReply("login", json{{"errorCode", "E001"}});
    EXPECT_EQ(ask(json{{"cmd", "login"}, {"params", json::object()}}), message("login", {{"errorCode", "E001"}}));
}

TEST_F(DevServerTest, OversizeFrameClosesTheConnection) {
    // Only the header is sent, announcing one byte more than the limit. The server has to refuse
    // on the announced size, since the body never comes.
    ASSERT_TRUE(client.sendRaw(RawSocket::header(DevServer::kMaxFrameSize + 1)));
    EXPECT_TRUE(client.closedByPeer());
    EXPECT_TRUE(server.received().empty());
    // Read without waiting, so the connection must be off the count by the time the client sees
    // the close.
    EXPECT_EQ(server.connectionCount(), 0);
}

TEST_F(DevServerTest, FrameThatIsNotAnObjectIsIgnoredAndTheConnectionGoesOn) {
    const std::string junk = "not json";
    // The header gives the true length, 8 bytes, so the server can skip the text and still find
    // the start of the next frame. The second frame is valid JSON but an array.
    ASSERT_TRUE(client.sendRaw(RawSocket::header(junk.size()) + junk));
    ASSERT_TRUE(client.sendRaw(RawSocket::header(2) + "[]"));
    EXPECT_EQ(ask(message("ping"))["cmd"], "ping");
    EXPECT_EQ(server.received().size(), 1u);
}

TEST_F(DevServerTest, DelayedCommandWaitsWhileLaterOnesAreAnsweredAtOnce) {
    server.setDelay("slow", 300);
    ASSERT_TRUE(client.sendFrame(message("slow")));
    ASSERT_TRUE(client.sendFrame(message("fast")));
    // The command sent second is answered first: a delay holds back its own command and not those
    // behind it.
    EXPECT_EQ(client.readFrame().value_or(json())["cmd"], "fast");
    EXPECT_EQ(client.readFrame().value_or(json())["cmd"], "slow");
}

TEST_F(DevServerTest, SilentCommandIsNeverAnswered) {
    server.setSilent("quiet", true);
    ASSERT_TRUE(client.sendFrame(message("quiet")));
    EXPECT_EQ(ask(message("ping"))["cmd"], "ping");
    // The ping answer alone would not rule out a late reply, so the client listens a little
    // longer.
    EXPECT_FALSE(client.readFrame(200).has_value());
    // Silence affects the answer only; the frame is still recorded.
    EXPECT_TRUE(server.waitForReceived("quiet", 0));

    server.setSilent("quiet", false);
    EXPECT_EQ(ask(message("quiet"))["cmd"], "quiet");
}

TEST_F(DevServerTest, PushKickAndDropReachEveryClient) {
    RawSocket second;
    ASSERT_TRUE(second.connect(server.port()));
    // Both connections are registered once each has been answered.
    EXPECT_EQ(ask(message("ping"))["cmd"], "ping");
    ASSERT_TRUE(second.sendFrame(message("ping")));
    ASSERT_TRUE(second.readFrame().has_value());
    EXPECT_EQ(server.connectionCount(), 2);

    json pushed = message("push.sample", {{"n", 1}});
    server.push(pushed);
    EXPECT_EQ(client.readFrame().value_or(json()), pushed);
    EXPECT_EQ(second.readFrame().value_or(json()), pushed);

    server.kick();
    // The whole frame is compared, so a kick must carry "cmd" and no "params".
    EXPECT_EQ(client.readFrame().value_or(json()), json({{"cmd", "$kick"}}));
    EXPECT_EQ(second.readFrame().value_or(json()), json({{"cmd", "$kick"}}));

    server.dropConnections();
    EXPECT_TRUE(client.closedByPeer());
    EXPECT_TRUE(second.closedByPeer());
    EXPECT_EQ(server.connectionCount(), 0);
}

TEST_F(DevServerTest, WaitForReceivedSeesACommandSentLater) {
    // A wait of 0 only looks at what is already recorded. The call after the send needs real time,
    // because a finished send does not mean the server has read the frame.
    EXPECT_FALSE(server.waitForReceived("late", 0));
    ASSERT_TRUE(client.sendFrame(message("late")));
    EXPECT_TRUE(server.waitForReceived("late", 3000));
}

TEST(DevServerLifeTest, StartsOncePerPortAndAgainAfterStop) {
    DevServer first;
    ASSERT_TRUE(first.start(0));
    EXPECT_FALSE(first.start(0));
    DevServer second;
    EXPECT_FALSE(second.start(first.port()));
    // Saved before stop(), which sets port() back to 0. The second server failed on this port
    // while it was taken, and the same object must be able to start on it once it is free.
    int port = first.port();
    first.stop();
    EXPECT_EQ(first.port(), 0);
    EXPECT_TRUE(second.start(port));
    RawSocket client;
    EXPECT_TRUE(client.connect(port));
    second.stop();
    EXPECT_TRUE(client.closedByPeer());
}

// Once a frame shows as received, its answer is decided: a test that waits for a silent command and
// then lets the server answer again never sees that command answered after all.
TEST_F(DevServerTest, AControlChangedOnceAFrameIsReceivedLeavesThatFramesAnswer) {
    for (int round = 0; round < 300; ++round) {
        // A new name each round matters: with a repeated one, waitForReceived would be satisfied
        // by the record of an earlier round. The many rounds give a race between recording a frame
        // and choosing its answer more chances to show.
        const std::string silent = "user.tick." + std::to_string(round);
        server.setSilent(silent, true);
        ASSERT_TRUE(client.sendFrame(message(silent)));
        ASSERT_TRUE(server.waitForReceived(silent, 3000));
        server.setSilent(silent, false);
        // One client's answers keep the order of its commands: an answer to the silent one would come first.
        ASSERT_EQ(ask(message("user.ping"))["cmd"], "user.ping") << silent;
    }
}

TEST(DevServerLifeTest, FixturesThatAreMissingOrMalformedChangeNothing) {
    DevServer server;
    EXPECT_FALSE(server.loadFixtures("/nonexistent/folder"));
    EXPECT_FALSE(server.loadLoginData("/nonexistent/file.json"));
    // The same object must still load good data after the two failed attempts.
    EXPECT_TRUE(server.loadLoginData(DevServer::defaultLoginDataFile()));
}

// A merge that leaves one command's reply twice in a fixture keeps only the later one silently:
// such a folder is refused, at any depth and in the optional errors file too.
TEST(DevServerLifeTest, FixturesThatNameAKeyTwiceAreRefused) {
    struct Case {
        const char* replies;
        const char* errors;  // nullptr: no errors file
        bool loads;
    };
    // Keys must be unique within one object of one file. The first row has "x" in two separate
    // objects and the fourth has "a.b" in both files, and both load. The others repeat a key at
    // the top level, inside a list and in the errors file.
    const Case cases[] = {
        {R"({"a.b": {"x": 1}, "c.d": {"x": 1}})", nullptr, true},
        {R"({"a.b": {"x": 1}, "a.b": {"y": 2}})", nullptr, false},
        {R"({"a.b": {"list": [{"k": 1, "k": 2}]}})", nullptr, false},
        {R"({"a.b": {"x": 1}})", R"({"a.b": {"errorCode": "E1"}})", true},
        {R"({"a.b": {"x": 1}})", R"({"a.b": {"errorCode": "E1"}, "a.b": {"errorCode": "E2"}})", false},
    };
    // A folder of its own: copies of the suite run at once.
    const std::string dir = makeTempDir("hvr-dup-fixtures-");
    ASSERT_FALSE(dir.empty());
    for (const Case& c : cases) {
        // Each temporary stream closes its file at the end of the statement, so the text is on
        // disk before loadFixtures reads it.
        std::ofstream(dir + "login_reply.json") << R"({"uid": "u1"})";
        std::ofstream(dir + "replies.json") << c.replies;
        // Clears what the row before may have left, so that a nullptr row really has no errors
        // file. Removing a file that isn't there is no error.
        std::filesystem::remove(dir + "errors.json");
        if (c.errors) std::ofstream(dir + "errors.json") << c.errors;
        DevServer server;
        EXPECT_EQ(server.loadFixtures(dir), c.loads) << c.replies << " / " << (c.errors ? c.errors : "-");
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
