#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "controller/HVRSceneController.h"
#include "controller/HVRThreadManager.h"
#include "scene/world/HVRWorldScene.h"
#include "world/WorldFixture.h"

// The world scene shown over a fixed clock, the player "Tester" (uid "u-1") on server 1.
class WorldAreaTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        data()->playerInfo.name = "Tester";
        data()->playerInfo.uid = "u-1";
        data()->playerInfo.serverId = 1;
        data()->playerInfo.viewServerId = 1;
        HVRSceneController::getInstance()->gotoScene(HVRSceneController::kWorldSceneId, false, true, -1);
        step(0.1f, 12);
        ASSERT_NE(scene(), nullptr);
        world()->worldActive = true;
    }
    void TearDown() override {
        settle();
        WorldTest::TearDown();
    }

    static HVRWorldScene* scene() { return HVRWorldScene::instance(); }
    static uint32_t indexOf(int x, int y) { return static_cast<uint32_t>(x + y * 1201 + 1); }

    // Lets the parse run and the main thread take its hand-over.
    void settle() {
        HVRThreadManager::getInstance()->waitForWorkers();
        step();
    }
    // An area reply as the Java side hands it over, then its parse and hand-over.
    void reply(const nlohmann::json& params) {
        scene()->callBackMapInfo(makeReply(params));
        settle();
    }
    // A reply at (600, 600), type 1, stamped as the scene's last request (the one it sent on
    // entering), whose "points" is one text of the tiles.
    static nlohmann::json areaAt(const nlohmann::json& tiles, int x = 600, int y = 600, int type = 1) {
        return {{"timeStamp", scene() ? scene()->lastRequestTime : 0}, {"x", x}, {"y", y}, {"t", std::to_string(type)}, {"points", tiles.dump()}};
    }
    static const HVRWorldCityInfo* tile(uint32_t index) {
        auto it = world()->cityTable.find(index);
        return it == world()->cityTable.end() ? nullptr : &it->second;
    }
};
