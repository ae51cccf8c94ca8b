#include <gtest/gtest.h>
#include <jni.h>

#include <fstream>
#include <string>
#include <vector>

#include "Ext/HVRConnectionNotifications.h"
#include "Ext/HVRSettings.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "jni/JvmEnvironment.h"
#include "net/NetFixture.h"
#include "net/RawSocket.h"
#include "platform/JniHelper.h"
#include "support/SessionFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

// The session controller against the development server through the real Java client.
class SessionTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        setReplyHook(nullptr);  // replies go to the session controller
        HVRSettings::reload();
        // The status probe of a network check must not leave the machine.
        HVRSettings::set("webHost", "http://127.0.0.1:9");
        HVRGlobalData::purgeData();
        HVRNetController::purgeShared();
        HVRAsyncTask::purgeTaskManager();
        HVRClock::setMonotonicSource([this] { return monotonicMs; });
        observe(notice::kLoginInit);
        server.setPushInitOnLogin(false);
        net()->setIp("127.0.0.1");
        net()->setPort(server.port());
        net()->setZone("HVR0");
    }
    void TearDown() override {
        HVRClock::setMonotonicSource(nullptr);
        HVRSettings::reload();
        jvmtest::writeSettings("market_global", "en", "1.0.0");
        NetFixture::TearDown();
    }

    static HVRNetController* net() { return HVRNetController::shared(); }

    ProbeCommand* newProbe(const std::string& name, const std::string& tag = "") {
        auto* command = new ProbeCommand(name);
        command->tag = tag;
        command->order = &order;
        return command;
    }
    ResultRecorder* recorder() {
        auto* made = new ResultRecorder();
        recorders.emplace_back(made);
        made->release();
        return made;
    }
    int receivedCount(const std::string& cmd) const {
        int count = 0;
        for (const json& frame : server.received()) count += frame.value("cmd", std::string()) == cmd;
        return count;
    }

    // Opens the session with a login of our own (so no automatic login starts) and waits for
    // its reply; the login data set counts as applied from then on when `initFinished`.
    bool openSession(bool initFinished = true) {
        newProbe("login", "login")->sendAndRelease();
        if (!pumpUntil([this] { return !order.empty() && net()->getSentQueue().empty(); })) return false;
        order.clear();
        HVRGlobalData::shared()->initFinished = initFinished;
        return net()->isConnected();
    }
    // Steps director time without real waiting beyond what the socket threads need.
    void advance(float seconds, float dt = 0.1f) {
        for (float done = 0; done + dt / 2 < seconds; done += dt) Director::getInstance()->mainLoop(dt);
    }

    int64_t monotonicMs = 1000000;
    std::vector<std::string> order;
    std::vector<HVRSafeObject<ResultRecorder>> recorders;
};

TEST_F(SessionTest, CommandInFlightGetsItsReply) {
    ASSERT_TRUE(openSession());
    ResultRecorder* receiver = recorder();
    ProbeCommand* command = newProbe("user.lv");
    command->setCallback(receiver->callback());
    command->sendAndRelease();
    ASSERT_EQ(net()->getSentQueue().size(), 1u);
    EXPECT_EQ(net()->getSentQueue().front()->getTimeSended(), 1000);
    EXPECT_FALSE(net()->isProcessing());
    ASSERT_TRUE(pumpUntil([&] { return !receiver->codes.empty(); }));
    EXPECT_EQ(receiver->codes, std::vector<int>{0});
    auto* params = dynamic_cast<Dictionary*>(receiver->data[0].get());
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->valueForKey("lv")->getString(), "12");
    EXPECT_TRUE(net()->getSentQueue().empty());
}

TEST_F(SessionTest, LoggedOutSessionDropsAllButTheLogin) {
    ASSERT_TRUE(openSession());
    net()->setIsLogout(true);
    ProbeCommand::destroyed() = 0;
    newProbe("user.lv")->sendAndRelease();
    EXPECT_EQ(ProbeCommand::destroyed(), 1);
    EXPECT_FALSE(net()->isProcessing());
    EXPECT_TRUE(net()->getSentQueue().empty());
    EXPECT_TRUE(net()->getRequestQueue().empty());

    newProbe("login", "again")->sendAndRelease();
    ASSERT_TRUE(pumpUntil([this] { return !order.empty(); }));
    EXPECT_EQ(order, std::vector<std::string>{"again"});
    EXPECT_EQ(receivedCount("user.lv"), 0);
}

TEST_F(SessionTest, TwoCommandsOfOneNameAreAnsweredOldestFirst) {
    ASSERT_TRUE(openSession());
    newProbe("user.lv", "first")->sendAndRelease();
    newProbe("user.lv", "second")->sendAndRelease();
    ASSERT_TRUE(pumpUntil([this] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SessionTest, ReplyNobodyClaimsGoesToThePushDispatcher) {
    ASSERT_TRUE(openSession());
    server.setSilent("user.lv", true);  // before the send: the server answers at once
    newProbe("user.lv")->sendAndRelease();
    server.push({{"cmd", "init"}, {"params", json::object()}});
    ASSERT_TRUE(pumpUntil([this] { return posted(notice::kLoginInit) == 1; }));
    // The command in flight was offered the push first and left it.
    ASSERT_EQ(net()->getSentQueue().size(), 1u);
}

TEST_F(SessionTest, CommandsWaitingForTheLoginDataLeaveOnePerHalfSecond) {
    ASSERT_TRUE(openSession(false));
    newProbe("user.lv", "a")->sendAndRelease();
    newProbe("user.lv", "b")->sendAndRelease();
    ASSERT_EQ(net()->getRequestQueue().size(), 2u);
    ASSERT_TRUE(net()->getSentQueue().empty());

    HVRGlobalData::shared()->initFinished = true;
    server.push({{"cmd", "init"}, {"params", json::object()}});
    ASSERT_TRUE(pumpUntil([this] { return posted(notice::kLoginInit) == 1; }));
    advance(0.4f);
    EXPECT_EQ(net()->getRequestQueue().size(), 2u);
    advance(0.1f);
    EXPECT_EQ(net()->getRequestQueue().size(), 1u);
    advance(0.4f);
    EXPECT_EQ(net()->getRequestQueue().size(), 1u);
    advance(0.1f);
    EXPECT_EQ(net()->getRequestQueue().size(), 0u);
    ASSERT_TRUE(pumpUntil([this] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    advance(0.5f);  // the tick that finds the queue empty stops itself
    EXPECT_FALSE(Director::getInstance()->getScheduler()->isScheduled("onSendPendRequest", net()));
}

TEST_F(SessionTest, UnansweredCommandFailsAfterSixtySecondsAndLoginInitIsSentAgain) {
    ASSERT_TRUE(openSession());
    server.setSilent("user.lv", true);
    server.setSilent("login.init", true);
    ResultRecorder* receiver = recorder();
    ProbeCommand* command = newProbe("user.lv");
    command->setCallback(receiver->callback());
    command->sendAndRelease();
    newProbe("login.init")->sendAndRelease();
    ASSERT_TRUE(server.waitForReceived("login.init", 2000));

    monotonicMs += 60000;
    advance(5.0f, 5.0f);
    advance(0.1f);
    EXPECT_TRUE(receiver->codes.empty());  // 60 s is not yet over the limit
    EXPECT_EQ(net()->getSentQueue().size(), 2u);

    monotonicMs += 1000;
    advance(4.0f, 4.0f);
    EXPECT_EQ(net()->getSentQueue().size(), 2u);  // not before the next tick
    advance(1.0f, 1.0f);
    EXPECT_EQ(net()->getSentQueue().size(), 0u);
    ASSERT_TRUE(pumpUntil([&] { return !receiver->codes.empty() && receivedCount("login.init") == 2; }));
    EXPECT_EQ(receiver->codes, std::vector<int>{25});
    ASSERT_EQ(net()->getSentQueue().size(), 1u);
    EXPECT_EQ(net()->getSentQueue().front()->getCommand(), "login.init");
    EXPECT_EQ(net()->getSentQueue().front()->getTimeSended(), 1061);
}

// A system property of the suite's one Java VM while the object lives.
class JavaProperty {
public:
    JavaProperty(const std::string& key, const std::string& value) : m_key(key) { set(&value); }
    ~JavaProperty() { set(nullptr); }
    JavaProperty(const JavaProperty&) = delete;
    JavaProperty& operator=(const JavaProperty&) = delete;

private:
    void set(const std::string* value) const {
        JNIEnv* env = JniHelper::getEnv();
        if (!env) return;
        jclass system = env->FindClass("java/lang/System");
        jstring key = JniHelper::string2jstring(env, m_key);
        jobject old = nullptr;
        if (value) {
            jstring text = JniHelper::string2jstring(env, *value);
            jmethodID setter =
                env->GetStaticMethodID(system, "setProperty", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
            old = env->CallStaticObjectMethod(system, setter, key, text);
            env->DeleteLocalRef(text);
        } else {
            old = env->CallStaticObjectMethod(
                system, env->GetStaticMethodID(system, "clearProperty", "(Ljava/lang/String;)Ljava/lang/String;"), key);
        }
        JniHelper::checkException(env);
        if (old) env->DeleteLocalRef(old);
        env->DeleteLocalRef(key);
        env->DeleteLocalRef(system);
    }
    std::string m_key;
};

// A server that does not read: once the socket's buffers are full the Java client's outgoing queue
// takes frames up to its bound and then refuses them; a command refused so fails at once with code
// 25 and waits for no reply. Once the server reads, every frame taken arrives, in order, and sends
// are taken again.
TEST_F(SessionTest, ACommandPastTheOutgoingBoundFailsAndWhatWasTakenStillGoesOut) {
    JavaProperty bound("hvr.net.maxOutgoingBytes", "262144");
    RawListener listener;
    HVRNetBridge::connect("127.0.0.1", listener.port(), "HVR0");
    RawSocket peer(listener.accept());
    ASSERT_GE(peer.fd(), 0);
    ASSERT_TRUE(pumpUntil([&] { return net()->isConnected(); }));
    HVRGlobalData::shared()->initFinished = true;

    String* filler = String::create(std::string(32 * 1024, 'x'));
    Dictionary* params = Dictionary::create();
    params->setObject(filler, "fill");
    int taken = 0;
    bool refused = false;
    for (int i = 0; i < 4000 && !refused; ++i) {
        if (HVRNetBridge::send("fill", params)) ++taken;
        else refused = true;
    }
    ASSERT_TRUE(refused) << taken << " frames taken";
    EXPECT_GT(taken, 7) << "the bound itself holds eight frames";

    // A command as long as the frames that no longer fit.
    ResultRecorder* failed = recorder();
    ProbeCommand* command = newProbe("past.bound");
    command->putParam("fill", filler);
    command->setFailCallback(failed->callback());
    command->sendAndRelease();
    EXPECT_TRUE(net()->getSentQueue().empty()) << "it waits for no reply";
    ASSERT_TRUE(pumpUntil([&] { return !failed->codes.empty(); }));
    EXPECT_EQ(failed->codes, std::vector<int>{25});

    for (int i = 0; i < taken; ++i) {
        std::optional<json> frame = peer.readFrame(10000);
        ASSERT_TRUE(frame) << "frame " << i;
        ASSERT_EQ(frame->value("cmd", std::string()), "fill");
    }
    EXPECT_TRUE(HVRNetBridge::send("after", nullptr));
    std::optional<json> after = peer.readFrame(5000);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->value("cmd", std::string()), "after") << "nothing refused went out";
}

TEST_F(SessionTest, LostConnectionFailsCommandsInFlightAndFlipsThePortOnTheLoadingScene) {
    ASSERT_TRUE(openSession());
    server.setSilent("user.lv", true);
    ResultRecorder* receiver = recorder();
    ProbeCommand* command = newProbe("user.lv");
    command->setCallback(receiver->callback());
    command->sendAndRelease();
    ASSERT_TRUE(server.waitForReceived("user.lv", 2000));
    ASSERT_TRUE(net()->isConnectedToNetwork());

    server.dropConnections();
    ASSERT_TRUE(pumpUntil([this] { return posted(notice::kConnectionLost) == 1; }));
    EXPECT_TRUE(net()->getSentQueue().empty());
    EXPECT_FALSE(net()->getIsConnecting());
    // On the loading scene: the other port, saved, and the network check.
    // The game server's default port (a closed one of the test's own, not the shipped 9933).
    const int defaultPort = HVRSettings::getInt("gameServerPort", 0);
    EXPECT_NE(defaultPort, server.port());
    EXPECT_EQ(net()->getPort(), defaultPort);
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("account_port"), defaultPort);
    EXPECT_EQ(net()->getCheckLog(), ";onConnectionLost");
    // The fail call runs from the task queue, in a later frame.
    EXPECT_TRUE(receiver->codes.empty());
    ASSERT_TRUE(pumpUntil([&] { return !receiver->codes.empty(); }));
    EXPECT_EQ(receiver->codes, std::vector<int>{25});
}

TEST_F(SessionTest, RetryAfterALostConnectionLogsInAgainWithTheStoredAccount) {
    // Without a network the loss shows the retry dialog rather than probing the server.
    {
        std::ofstream out(jvmtest::settingsPath(), std::ios::app);
        out << "networkAvailable=false\n";
    }
    JniHelper::callStaticVoidMethod("org/tarvel/ext/HostTest", "reloadSettings");
    ASSERT_FALSE(net()->isConnectedToNetwork());
    UserDefault::getInstance()->setStringForKey("game_uid", "10001");
    net()->doConnect();
    // No login of ours waits: the session logs in by itself.
    ASSERT_TRUE(pumpUntil([this] { return receivedCount("login") == 1; }));
    server.dropConnections();
    ASSERT_TRUE(pumpUntil([this] { return posted(notice::kConnectionLost) == 1; }));
    EXPECT_EQ(net()->getCheckLog(), ";onConnectionLost2");
    net()->setPort(server.port());
    net()->funRetry();
    ASSERT_TRUE(pumpUntil([this] { return receivedCount("login") == 2; }));
    std::vector<json> logins;
    for (const json& frame : server.received())
        if (frame.value("cmd", std::string()) == "login") logins.push_back(frame);
    EXPECT_EQ(logins.back().value("user", std::string()), "10001");
    EXPECT_EQ(logins.back().value("zone", std::string()), "HVR0");
    EXPECT_EQ(net()->getCheckLog(), "");  // a connection empties the check log
}

}  // namespace
