#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "logincommands/LoginCommandsFixture.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "scene/world/HVRWorldController.h"

// The world controller on a fixed clock: the device at kNowSeconds and the server clock on it, so
// that world times are kNowMs plus what a test advances.
class WorldTest : public CommandsTest {
protected:
    static constexpr int64_t kNowSeconds = 1700000000;
    static constexpr double kNowMs = kNowSeconds * 1000.0;

    void SetUp() override {
        CommandsTest::SetUp();
        HVRClock::setDeviceTime(kNowSeconds);
        world()->resetTime(kNowMs);
    }
    void TearDown() override {
        HVRClock::useSystemClock();
        CommandsTest::TearDown();
    }

    static HVRWorldController* world() { return HVRWorldController::getInstance(); }
    static HVRGlobalData* data() { return HVRGlobalData::shared(); }
    // Moves the device clock and so the world clock on.
    static void advance(int64_t seconds) { HVRClock::advanceDeviceTime(seconds); }

    // A march dictionary as the server sends it (every scalar a text).
    static engine::Dictionary* marchDict(const nlohmann::json& fields) { return makeReply(fields); }
    // Reads the marches into the world controller's table.
    static void readMarches(const nlohmann::json& marches) {
        world()->initMarchInfo(static_cast<engine::Array*>(replyValue(marches)));
    }
    static HVRMarchInfo* march(const std::string& uuid) {
        auto it = world()->marchs.find(uuid);
        return it == world()->marchs.end() ? nullptr : it->second.get();
    }
};
