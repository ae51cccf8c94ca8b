#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/HVRSettings.h"
#include "controller/HVRNetController.h"
#include "jni/JvmEnvironment.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "net/NetFixture.h"
#include "scene/HVRSceneContainer.h"
#include "scene/world/HVRWorldController.h"
#include "support/LocalTables.h"
#include "support/SessionFixture.h"

// The city's features through the real Java client, TCP and the development server: a session
// logged in (the data set taken as applied), the world clock at kNow (zone 0) and the fixture's
// own text table and game database (none given: the shipped ones). Replies go to the session's
// commands.
class CityRoadFixture : public NetFixture {
protected:
    static constexpr int kNow = 1700000000;

    CityRoadFixture(const char* texts, const char* database) : m_texts(texts), m_database(database) {}

    void SetUp() override {
        NetFixture::SetUp();
        setReplyHook(nullptr);  // replies go to the session controller
        HVRSettings::reload();
        HVRSettings::set("webHost", "http://127.0.0.1:9");
        HVRGlobalData::purgeData();
        HVRNetController::purgeShared();
        HVRClock::setMonotonicSource([] { return int64_t{5000000}; });
        if (m_texts || m_database) {
            writeLocalTables(writableDir, m_texts, m_database);
            engine::FileUtils::getInstance()->setSearchPaths({writableDir, HVR_RESOURCES_DIR});
        }
        engine::Director::getInstance()->replaceScene(HVRSceneContainer::create());
        step();
        server.setPushInitOnLogin(false);
        net()->setIp("127.0.0.1");
        net()->setPort(server.port());
        net()->setZone("HVR0");
        ASSERT_TRUE(openSession());
        // The world clock stands still unless a case moves it.
        HVRClock::setDeviceTime(kNow);
        HVRGlobalData::shared()->setWorldTime(kNow, 0);
        // The city stands on the map (a negative x would show its crash view over it).
        HVRWorldController::getInstance()->setOwnCityPoint(engine::Vec2(600, 600));
    }
    void TearDown() override {
        HVRClock::useSystemClock();
        HVRClock::setMonotonicSource(nullptr);
        HVRSettings::reload();
        jvmtest::writeSettings("market_global", "en", "1.0.0");
        NetFixture::TearDown();
    }

    static HVRNetController* net() { return HVRNetController::shared(); }
    static HVRGlobalData* data() { return HVRGlobalData::shared(); }

    // The frames of the command the server received, oldest first.
    std::vector<nlohmann::json> framesOf(const std::string& cmd) const {
        std::vector<nlohmann::json> frames;
        for (const nlohmann::json& frame : server.received())
            if (frame.value("cmd", std::string()) == cmd) frames.push_back(frame);
        return frames;
    }
    // Nothing waits to be sent or for its reply.
    static bool idle() { return net()->getSentQueue().empty() && net()->getRequestQueue().empty(); }
    // Steps frames until the server got `count` frames of the command and nothing waits.
    bool waitFor(const std::string& cmd, size_t count) {
        const bool done = pumpUntil([&] { return framesOf(cmd).size() >= count && idle(); });
        pumpFrames(2);
        return done;
    }
    // Once nothing waits, the text under `key` in the params of each frame of the command the server
    // received, oldest first.
    std::vector<std::string> sentTexts(const std::string& cmd, const std::string& key) {
        pumpUntil(idle);
        std::vector<std::string> texts;
        for (const nlohmann::json& frame : framesOf(cmd))
            texts.push_back(frame.value("params", nlohmann::json::object()).value(key, std::string()));
        return texts;
    }
    // The params of the command's last frame without "cmdBaseTime".
    nlohmann::json lastSent(const std::string& cmd) const {
        const auto frames = framesOf(cmd);
        return frames.empty() ? nlohmann::json() : paramsWithoutTime(frames.back());
    }
    // Every command answered, then a few frames for what the replies started.
    static void settleReplies() {
        ASSERT_TRUE(pumpUntil(idle));
        pumpFrames(3);
    }
    // A frame's "params" without the send time.
    static nlohmann::json paramsWithoutTime(nlohmann::json frame) {
        nlohmann::json params = frame.value("params", nlohmann::json::object());
        params.erase("cmdBaseTime");
        return params;
    }

private:
    const char* m_texts;
    const char* m_database;
};
