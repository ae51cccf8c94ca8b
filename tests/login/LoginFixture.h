/*
 * Pins the device clock at 1700000000 around each login test and turns JSON, from a fixture file
 * or a literal, into the engine dictionaries that the login steps take.
 */
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine.h"
#include "Ext/DataParse.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRScienceController.h"
#include "controller/HVRTimerController.h"
#include "controller/HVRToolController.h"
#include "fuzz/JsonToDict.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "support/EngineTest.h"

// A fresh game data per test and the login fixtures as engine dictionaries.
class LoginTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        HVRClock::setDeviceTime(1700000000);
    }
    void TearDown() override {
        // A running parse is stopped first, while the engine that the base class tears down next
        // is still up.
        DataParse::cancelRunning();
        EngineTest::TearDown();
        HVRClock::useSystemClock();
    }
    // Returns null when the top-level JSON value does not become a dictionary. A missing file
    // gives empty text, on which the parser throws.
    static engine::Dictionary* loadFixture(const std::string& name) {
        std::ifstream in(std::string(HVR_FIXTURES_DIR) + "/login/" + name);
        std::stringstream text;
        text << in.rdbuf();
        return dynamic_cast<engine::Dictionary*>(jsonToValue(nlohmann::json::parse(text.str())));
    }
    static engine::Dictionary* parseJson(const std::string& json) {
        return dynamic_cast<engine::Dictionary*>(jsonToValue(nlohmann::json::parse(json)));
    }
    HVRGlobalData* data() { return HVRGlobalData::shared(); }
};
