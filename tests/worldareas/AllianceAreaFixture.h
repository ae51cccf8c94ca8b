#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "command/PushBase.h"
#include "worldarea/WorldAreaFixture.h"

// The world scene shown with both territory switches on; pushes handed to the dispatcher as the
// Java client hands them (every scalar a text).
class AllianceAreaTest : public WorldAreaTest {
protected:
    void SetUp() override {
        WorldAreaTest::SetUp();
        data()->initFinished = true;
        data()->territorySwitch = 1;
        data()->territoryResourceSwitch = 2;
    }

    static void push(const std::string& cmd, const nlohmann::json& params) {
        PushBase::handleResponse(makeReply({{"cmd", cmd}, {"params", params}}));
    }
    static bool clicked(uint32_t index) {
        const auto& tiles = scene()->clickedTiles;
        return std::find(tiles.begin(), tiles.end(), index) != tiles.end();
    }
    static int waitingCount(const std::string& name) {
        const auto names = waitingNames();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    // Runs the scene's actions on for the seconds, in quarter seconds.
    void run(float seconds) { step(0.25f, static_cast<int>(seconds * 4 + 0.5f)); }
};
