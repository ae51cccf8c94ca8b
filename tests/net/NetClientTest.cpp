/*
 * Drives the Java network client through its bridge against a real loopback socket and checks both
 * directions: the JSON a send produces, and the engine objects and notifications that come back on
 * the main thread. Most tests talk to the development server; those that need broken or hand-made
 * bytes play the server themselves with a raw listener. Incoming messages wait in the scheduler's
 * queue until the main thread steps, so the tests pump frames until a condition holds. Where
 * nothing should happen, they pump some extra frames, or wait for a later marker message, before
 * they check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <thread>

#include "Ext/HVRConnectionNotifications.h"
#include "command/CCBoolean.h"
#include "command/CCIntArray.h"
#include "net/NetFixture.h"
#include "net/RawSocket.h"

using namespace engine;
using nlohmann::json;

namespace {

class NetClientTest : public NetFixture {};

TEST_F(NetClientTest, ConnectPostsNConnectedOnTheMainThread) {
    EXPECT_FALSE(HVRNetBridge::isConnected());
    ASSERT_TRUE(connectToServer());
    EXPECT_TRUE(HVRNetBridge::isConnected());
    EXPECT_EQ(posted(notice::kConnected), 1);
    EXPECT_EQ(posted(notice::kConnectionLost), 0);
    EXPECT_TRUE(postsOnMainThread());
}

TEST_F(NetClientTest, SendCarriesEachParameterTypeAsItsJsonType) {
    ASSERT_TRUE(connectToServer());
    Dictionary* nested = Dictionary::create();
    nested->setObject(Integer::create(-2), "n");
    Array* list = Array::create();
    list->addObject(Integer::create(3));
    list->addObject(String::create("s"));
    list->addObject(CCBoolean::create(false));
    list->addObject(CCIntArray::create({4, 5}));
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(17), "int");
    params->setObject(CCBoolean::create(true), "flag");
    // 1.5 is exact in binary, so widening the float to a double keeps the equality check below
    // exact.
    params->setObject(Float::create(1.5f), "ratio");
    params->setObject(String::create("t\xC3\xA9xt"), "text");
    params->setObject(nested, "nested");
    params->setObject(CCIntArray::create({1, 2}), "ints");
    params->setObject(list, "list");
    params->setObject(Bool::create(true), "engineBool");  // not sent
    params->setObject(Float::create(std::nanf("")), "nan");  // JSON has no NaN: left out
    HVRNetBridge::send("typed.cmd", params);
    ASSERT_TRUE(server.waitForReceived("typed.cmd", 3000));

    json frame = server.received().back();
    EXPECT_EQ(frame["cmd"], "typed.cmd");
    const json& sent = frame["params"];
    // The type is checked apart from the value because the JSON library treats 17 and 17.0 as
    // equal.
    EXPECT_TRUE(sent["int"].is_number_integer());
    EXPECT_EQ(sent["int"], 17);
    EXPECT_EQ(sent["flag"], true);
    EXPECT_TRUE(sent["ratio"].is_number_float());
    EXPECT_EQ(sent["ratio"], 1.5);
    EXPECT_EQ(sent["text"], "t\xC3\xA9xt");
    // A list of pairs that each begin with a string becomes a JSON object; the plain number lists
    // below become arrays.
    EXPECT_EQ(sent["nested"], json({{"n", -2}}));
    EXPECT_EQ(sent["ints"], json({1, 2}));
    EXPECT_EQ(sent["list"], json({3, "s", false, {4, 5}}));
    EXPECT_FALSE(sent.contains("engineBool"));
    EXPECT_FALSE(sent.contains("nan"));
}

TEST_F(NetClientTest, LoginFrameThenItsReplyAndTheInitPushReachTheReplyHook) {
    ASSERT_TRUE(connectToServer("HVR3"));
    Dictionary* params = Dictionary::create();
    params->setObject(String::create("en"), "lang");
    HVRNetBridge::login(params, "player", "pw");
    // The init push comes after the login reply, so once it is here both messages have been handed
    // in.
    ASSERT_TRUE(pumpUntil([&] { return repliesFor("init").size() == 1; }));

    json frame = server.received().front();
    EXPECT_EQ(frame["cmd"], "login");
    EXPECT_EQ(frame["zone"], "HVR3");
    EXPECT_EQ(frame["user"], "player");
    EXPECT_EQ(frame["password"], "***");  // the server's log hides it; it was sent
    EXPECT_EQ(frame["params"], json({{"lang", "en"}}));

    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0]["cmd"], "login");
    EXPECT_EQ(replies[0]["params"]["uid"], "10001");
    EXPECT_EQ(replies[1]["params"]["user"]["uid"], "10001");
    for (const std::thread::id& thread : replyThreads) EXPECT_EQ(thread, mainThread);

    HVRNetBridge::logout();
    ASSERT_TRUE(pumpUntil([&] { return !repliesFor("logout").empty(); }));
    // The zone was given only at connect, so its return here shows that the login carried it to
    // the server.
    EXPECT_EQ(repliesFor("logout")[0]["params"], json({{"zoneName", "HVR3"}}));
}

TEST_F(NetClientTest, PushArrivesInOrderAsEngineObjectsWithEveryScalarAsText) {
    ASSERT_TRUE(connectToServer());
    server.push(json{{"cmd", "push.first"}, {"params", json::object()}});
    // Covers each JSON kind, with a number too large for 32 bits and with nulls both as a member
    // and inside a list.
    server.push(json{{"cmd", "push.sample"},
                     {"params",
                      {{"count", 17},
                       {"ratio", 1.5},
                       {"big", 12345678901234LL},
                       {"ok", true},
                       {"off", false},
                       {"none", nullptr},
                       {"list", {1, nullptr, "a", {{"b", false}}, json::array()}},
                       {"obj", {{"n", -3}}}}}});
    server.push(json{{"cmd", "push.last"}, {"params", json::object()}});
    ASSERT_TRUE(pumpUntil([&] { return replies.size() == 3; }));

    EXPECT_EQ(replies[0]["cmd"], "push.first");
    EXPECT_EQ(replies[2]["cmd"], "push.last");
    // Nulls vanish instead of becoming empty text: "none" has no entry, and the list of five comes
    // out with four elements. Empty containers stay.
    json expected = {{"cmd", "push.sample"},
                     {"params",
                      {{"count", "17"},
                       {"ratio", "1.5"},
                       {"big", "12345678901234"},
                       {"ok", "true"},
                       {"off", "false"},
                       {"list", {"1", "a", {{"b", "false"}}, json::array()}},
                       {"obj", {{"n", "-3"}}}}}};
    EXPECT_EQ(replies[1], expected);
}

TEST_F(NetClientTest, AServerFasterThanTheMainThreadIsHeldBackAndLosesNothing) {
    struct Case {
        const char* what;
        int pushes;
        size_t padding;      ///< bytes of filler text in each push
        // Set a little above the reader's bound: 260 for 256 hand-overs, and 18 for the large
        // pushes, where 32 MiB divided by 2 MiB is 16.
        size_t mostWaiting;  ///< hand-overs that may wait for the main thread at once
    };
    // The reader's bounds: 256 hand-overs, or 32 MiB of messages.
    const Case cases[] = {
        {"many small pushes", 20000, 0, 260},
        {"fewer large pushes", 40, 2u << 20, 18},
    };
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Closed before the replies are cleared, so nothing from the previous case can still be
        // added to the new list.
        HVRNetBridge::disconnect();
        replies.clear();
        ASSERT_TRUE(connectToServer());
        // The pushes go out from a thread of their own while the main thread does not step at all.
        std::thread pusher([this, &c] {
            const std::string filler(c.padding, 'x');
            for (int i = 0; i < c.pushes; ++i) server.push(json{{"cmd", "push.n"}, {"params", {{"i", i}, {"f", filler}}}});
        });
        // Gives the reader time to run into its bound while nothing takes messages off the queue.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        // The reader stopped at its bound instead of queueing every message for the main thread.
        EXPECT_LE(scheduler->mainThreadQueueSize(), c.mostWaiting);
        size_t mostWaiting = 0;
        const bool all = pumpUntil(
            [&] {
                // Sampled each time the condition is tested, so the peak is also watched while the
                // queue drains and the reader fills it up again.
                mostWaiting = std::max(mostWaiting, scheduler->mainThreadQueueSize());
                return replies.size() == static_cast<size_t>(c.pushes);
            },
            INT_MAX, std::chrono::seconds(90), std::chrono::milliseconds(1));
        // Joined before the result is asserted: a failing ASSERT leaves the test at once, and
        // destroying a thread that is still joinable ends the whole process.
        pusher.join();
        ASSERT_TRUE(all) << replies.size() << " of " << c.pushes;
        EXPECT_LE(mostWaiting, c.mostWaiting);
        // In order, none lost, none twice; the connection held.
        for (int i = 0; i < c.pushes; ++i) ASSERT_EQ(replies[static_cast<size_t>(i)]["params"]["i"], std::to_string(i));
        EXPECT_EQ(posted(notice::kConnectionLost), 0);
    }
}

// The reader's byte bound counts each waiting message's own bytes, not those of the longest
// message read before it, on its connection or on an earlier one.
TEST_F(NetClientTest, SmallMessagesAfterALargeOneWaitUpToTheHandOverBound) {
    struct Case {
        const char* what;
        bool reconnect;  ///< the small messages come on a new connection
    };
    const Case cases[] = {
        {"on the same connection", false},
        {"on the next connection", true},
    };
    // More than the 256 hand-overs that may wait, so the reader can reach that bound.
    constexpr int kSmall = 300;
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HVRNetBridge::disconnect();
        // The server may notice a closed connection late; waiting for zero leaves only the new one
        // to receive the pushes. On the first pass this holds at once.
        ASSERT_TRUE(pumpUntil([&] { return server.connectionCount() == 0; }));
        replies.clear();
        ASSERT_TRUE(connectToServer());
        // 4 MiB is chosen to tell the two ways of counting apart: if each small message counted as
        // much as this one, the 32 MiB bound would stop the reader after 8 of them.
        server.push(json{{"cmd", "push.large"}, {"params", {{"f", std::string(4u << 20, 'x')}}}});
        // The large message is handed in before the small ones are sent, so it no longer takes up
        // room in the queue itself.
        ASSERT_TRUE(pumpUntil([&] { return replies.size() == 1; }));
        if (c.reconnect) {
            HVRNetBridge::disconnect();
            ASSERT_TRUE(pumpUntil([&] { return server.connectionCount() == 0; }));
            replies.clear();
            ASSERT_TRUE(connectToServer());
        }
        // 1 on the same connection, where the large push is still in the list, and 0 after a
        // reconnect, which cleared it.
        const size_t before = replies.size();
        for (int i = 0; i < kSmall; ++i) server.push(json{{"cmd", "push.small"}, {"params", {{"i", i}}}});
        // The main thread does not step: the reader goes on to its 256 hand-overs (far under
        // 32 MiB of small messages) instead of stopping after a few.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (scheduler->mainThreadQueueSize() < 256 && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_GE(scheduler->mainThreadQueueSize(), 256u);
        ASSERT_TRUE(pumpUntil([&] { return replies.size() == before + kSmall; }));
        for (int i = 0; i < kSmall; ++i)
            ASSERT_EQ(replies[before + static_cast<size_t>(i)]["params"]["i"], std::to_string(i));
    }
}

TEST_F(NetClientTest, DroppedConnectionPostsNConnectionLostOnce) {
    ASSERT_TRUE(connectToServer());
    server.dropConnections();
    ASSERT_TRUE(pumpUntil([&] { return posted(notice::kConnectionLost) > 0; }));
    EXPECT_FALSE(HVRNetBridge::isConnected());
    // A send on the lost socket posts nothing more.
    HVRNetBridge::send("after.drop", nullptr);
    // Gives a second post, if there were one, the frames it needs to arrive before the count is
    // checked.
    pumpFrames(20);
    EXPECT_EQ(posted(notice::kConnectionLost), 1);
    EXPECT_TRUE(postsOnMainThread());
}

TEST_F(NetClientTest, KickPostsLoginKickAndHandsNothingIn) {
    ASSERT_TRUE(connectToServer());
    server.kick();
    // Serves as a marker: it is sent after the kick, so once it arrives the kick has been dealt
    // with. It is then the only reply, which shows that the kick went out as a notification alone.
    server.push(json{{"cmd", "after.kick"}, {"params", json::object()}});
    ASSERT_TRUE(pumpUntil([&] { return !repliesFor("after.kick").empty(); }));
    EXPECT_EQ(posted(notice::kLoginKick), 1);
    EXPECT_EQ(replies.size(), 1u);
}

TEST_F(NetClientTest, ConnectToAClosedPortPostsNConnectionLost) {
    int closedPort;
    {
        // The listener is there to obtain a free port; it closes at the end of the block, so
        // nothing listens there when the client connects.
        RawListener listener;
        closedPort = listener.port();
    }
    HVRNetBridge::connect("127.0.0.1", closedPort, "HVR0");
    ASSERT_TRUE(pumpUntil([&] { return posted(notice::kConnectionLost) == 1; }));
    EXPECT_EQ(posted(notice::kConnected), 0);
    EXPECT_FALSE(HVRNetBridge::isConnected());
}

TEST_F(NetClientTest, DisconnectPostsNothingAndDropsWhatWasStillQueued) {
    ASSERT_TRUE(connectToServer());
    HVRNetBridge::send("ping", nullptr);
    ASSERT_TRUE(server.waitForReceived("ping", 3000));
    // The reply may already wait for the main thread; after disconnect it is not handed in.
    HVRNetBridge::disconnect();
    EXPECT_FALSE(HVRNetBridge::isConnected());
    ASSERT_TRUE(pumpUntil([&] { return server.connectionCount() == 0; }));
    // A reply that was already queued would be run by these frames, so the empty list below shows
    // that it was dropped and not merely late.
    pumpFrames(10);
    EXPECT_EQ(posted(notice::kConnectionLost), 0);
    EXPECT_TRUE(repliesFor("ping").empty());
}

TEST_F(NetClientTest, ConnectWhileOpenReplacesTheSocketWithoutAPost) {
    ASSERT_TRUE(connectToServer());
    ASSERT_TRUE(connectToServer());
    // The server counts the old connection until it notices the close, so the count may be 2 for a
    // moment.
    ASSERT_TRUE(pumpUntil([&] { return server.connectionCount() == 1; }));
    pumpFrames(10);
    EXPECT_EQ(posted(notice::kConnected), 2);
    EXPECT_EQ(posted(notice::kConnectionLost), 0);
    EXPECT_TRUE(HVRNetBridge::isConnected());
}

// The frame's bytes cross into the library once, as UTF-8: text arrives byte-exact, with
// ill-formed bytes and lone surrogates as U+FFFD.
TEST_F(NetClientTest, ReplyTextArrivesByteExact) {
    // The bytes are written by hand because the JSON library by default refuses to write text that
    // is not valid UTF-8.
    RawListener listener;
    HVRNetBridge::connect("127.0.0.1", listener.port(), "HVR0");
    RawSocket peer(listener.accept());
    ASSERT_GE(peer.fd(), 0);
    ASSERT_TRUE(pumpUntil([&] { return posted(notice::kConnected) == 1; }));
    // The literal is split before B because B is a hex digit and would be read as part of the \x80
    // escape.
    const std::string body = "{\"cmd\":\"text\",\"params\":{\"emoji\":\"A\xF0\x9F\x98\x80" "B\","
                             "\"escaped\":\"A\\ud83d\\ude00B\",\"nul\":\"a\\u0000b\",\"lone\":\"\\ud800x\","
                             "\"bad\":\"\xC3(\",\"k\xC3\xA9y\":\"\xE4\xB8\xAD\"}}";
    ASSERT_TRUE(peer.sendRaw(RawSocket::header(static_cast<uint32_t>(body.size())) + body));
    ASSERT_TRUE(pumpUntil([&] { return replies.size() == 1; }));
    const json& params = replies[0]["params"];
    EXPECT_EQ(params["emoji"], "A\xF0\x9F\x98\x80" "B");
    EXPECT_EQ(params["escaped"], "A\xF0\x9F\x98\x80" "B");
    // The length is given because a plain literal would end at the zero byte and compare as "a".
    EXPECT_EQ(params["nul"], std::string("a\0b", 3));
    EXPECT_EQ(params["lone"], "\xEF\xBF\xBDx");
    // C3 opens a two-byte sequence but "(" cannot continue it, so only the C3 is replaced and the
    // bracket survives.
    EXPECT_EQ(params["bad"], "\xEF\xBF\xBD(");
    EXPECT_EQ(params["k\xC3\xA9y"], "\xE4\xB8\xAD");
    EXPECT_EQ(replyThreads[0], mainThread);
}

TEST_F(NetClientTest, OversizeOrBrokenFramesFromTheServer) {
    // A hand-played server: the frame length it announces is over the limit.
    RawListener listener;
    HVRNetBridge::connect("127.0.0.1", listener.port(), "HVR0");
    RawSocket peer(listener.accept());
    ASSERT_GE(peer.fd(), 0);
    ASSERT_TRUE(pumpUntil([&] { return posted(notice::kConnected) == 1; }));
    // A message that is not JSON is dropped; the connection goes on.
    const std::string junk = "{not json";
    ASSERT_TRUE(peer.sendRaw(RawSocket::header(junk.size()) + junk));
    // So is one nested too deep to build.
    json deep = json::array();
    // Each pass wraps the value in one more array: 200 around the empty one make 201 levels.
    for (int level = 0; level < 200; ++level) deep = json::array({deep});
    ASSERT_TRUE(peer.sendFrame(json{{"cmd", "too.deep"}, {"params", {{"deep", deep}}}}));
    ASSERT_TRUE(peer.sendFrame(json{{"cmd", "still.open"}}));
    // The two dropped messages came earlier on the same connection, so a single reply here means
    // that neither was handed in.
    ASSERT_TRUE(pumpUntil([&] { return replies.size() == 1; }));
    EXPECT_EQ(replies[0]["cmd"], "still.open");
    EXPECT_EQ(posted(notice::kConnectionLost), 0);

    // One byte over the limit, and no body follows: the client has to give up on the announced
    // length alone. This comes last because it ends the connection.
    ASSERT_TRUE(peer.sendRaw(RawSocket::header(DevServer::kMaxFrameSize + 1)));
    ASSERT_TRUE(pumpUntil([&] { return posted(notice::kConnectionLost) == 1; }));
    EXPECT_TRUE(peer.closedByPeer());
    EXPECT_FALSE(HVRNetBridge::isConnected());
}

}  // namespace
