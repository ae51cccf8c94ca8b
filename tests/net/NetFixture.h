#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "Ext/HVRConnectionNotifications.h"
#include "Ext/HVRNetBridge.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRSFSConvert.h"
#include "controller/HVRNetController.h"
#include "model/HVRGlobalData.h"
#include "platform/JvmHost.h"
#include "support/EngineTest.h"
#include "support/PostLog.h"
#include "support/Pump.h"
#include "support/SessionFixture.h"

// An engine reply tree as JSON: dictionaries as objects, arrays as arrays, strings as strings;
// any other value shows as "<other>", so a scalar that is not a string stands out.
inline nlohmann::json engineValueToJson(const engine::Ref* value) {
    if (auto* text = dynamic_cast<const engine::String*>(value)) return text->getString();
    if (auto* dictionary = dynamic_cast<const engine::Dictionary*>(value)) {
        nlohmann::json object = nlohmann::json::object();
        for (const auto& entry : *dictionary) object[entry.first] = engineValueToJson(entry.second);
        return object;
    }
    if (auto* array = dynamic_cast<const engine::Array*>(value)) {
        nlohmann::json list = nlohmann::json::array();
        for (const engine::Ref* element : *array) list.push_back(engineValueToJson(element));
        return list;
    }
    return "<other>";
}

// A test with the engine, the one Java VM of the process (started by tests/jni/JvmEnvironment.cpp)
// and a development server on a free loopback port with the default fixtures. It records the
// connection notifications and every reply the Java client hands in (through setReplyHook).
class NetFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(engine::JvmHost::isRunning());
        ASSERT_TRUE(server.loadFixtures(DevServer::defaultFixturesDir()));
        ASSERT_TRUE(server.loadLoginData(DevServer::defaultLoginDataFile()));
        ASSERT_TRUE(server.start(0));
        mainThread = std::this_thread::get_id();
        for (const char* name : {notice::kConnected, notice::kConnectionLost, notice::kLoginKick}) observe(name);
        setReplyHook([this](engine::Dictionary* reply) {
            replies.push_back(engineValueToJson(reply));
            replyThreads.push_back(std::this_thread::get_id());
        });
    }

    void TearDown() override {
        HVRNetBridge::disconnect();
        setReplyHook(nullptr);
        server.stop();
        EngineTest::TearDown();
    }

    // Also records posts of this notification name.
    void observe(const std::string& name) {
        log.observe(name);
    }

    // How often the name was posted, and whether every post ran on the main thread.
    int posted(const std::string& name) const {
        return log.count(name);
    }
    bool postsOnMainThread() const {
        for (const std::thread::id& thread : log.threads)
            if (thread != mainThread) return false;
        return true;
    }

    // Connects the Java client to the server and waits for "NConnected".
    bool connectToServer(const std::string& zone = "HVR0") {
        int before = posted(notice::kConnected);
        HVRNetBridge::connect("127.0.0.1", server.port(), zone);
        return pumpUntil([&] { return posted(notice::kConnected) > before; });
    }

    // Opens the session with a login of its own (so no automatic login starts) and waits for its
    // reply; the login data set counts as applied from then on.
    bool openSession() {
        auto* login = new ProbeCommand("login");
        login->order = &m_loginOrder;
        login->sendAndRelease();
        HVRNetController* net = HVRNetController::shared();
        if (!pumpUntil([this, net] { return !m_loginOrder.empty() && net->getSentQueue().empty(); })) return false;
        HVRGlobalData::shared()->initFinished = true;
        return net->isConnected();
    }

    // The replies handed in with this "cmd", in order of arrival.
    std::vector<nlohmann::json> repliesFor(const std::string& cmd) const {
        std::vector<nlohmann::json> found;
        for (const nlohmann::json& reply : replies)
            if (reply.value("cmd", std::string()) == cmd) found.push_back(reply);
        return found;
    }

    DevServer server;
    PostLog log;
    std::vector<nlohmann::json> replies;  // every reply handed in, as JSON (see engineValueToJson)
    std::vector<std::thread::id> replyThreads;
    std::thread::id mainThread;

private:
    // The login's reply record: the fixture's, as the login may still be answered after a wait
    // that gave up (the command goes with the network controller at the tear-down).
    std::vector<std::string> m_loginOrder;
};
