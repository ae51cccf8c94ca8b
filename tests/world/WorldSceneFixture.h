#pragma once

#include <string>
#include <vector>

#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "scene/world/HVRDynamicTiledMap.h"
#include "scene/world/HVRWorldScene.h"
#include "world/WorldFixture.h"

// A world scene on the running scene, centred on (600, 600), for a signed-in player whose own
// kingdom is shown.
class WorldSceneTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        HVRPlayerInfo& player = data()->playerInfo;
        player.uid = "u-1";
        player.serverId = 3;
        player.viewServerId = 3;
        world()->setOwnCityPoint(engine::Vec2(600, 600));
        worldScene = HVRWorldScene::create(engine::Vec2(600, 600));
        ASSERT_NE(worldScene, nullptr);
        scene()->addChild(worldScene);
    }
    void TearDown() override {
        if (worldScene) worldScene->removeFromParent();
        WorldTest::TearDown();
    }

    static unsigned indexOf(int x, int y) { return static_cast<unsigned>(x + y * 1201 + 1); }
    // The "world.get" commands waiting to be sent.
    static std::vector<engine::Dictionary*> areaRequests() {
        std::vector<engine::Dictionary*> found;
        for (const auto& command : waiting())
            if (command->getCommand() == "world.get") found.push_back(command->getData());
        return found;
    }
    // A tile record in the table at (x, y).
    HVRWorldCityInfo& record(int x, int y, int type) {
        HVRWorldCityInfo& info = world()->cityTable[indexOf(x, y)];
        info.setInfo(indexOf(x, y));
        info.cityType = worldCityTypeOf(type);
        info.parentCityIndex = static_cast<int>(indexOf(x, y));
        return info;
    }
    // Moves the map so that the view centre moves by the map-unit offset.
    void moveView(const engine::Vec2& by) {
        HVRDynamicTiledMap* map = worldScene->getMap();
        map->setPosition(map->getPosition() - engine::Vec2(by.x * map->getScaleX(), by.y * map->getScaleY()));
    }

    HVRWorldScene* worldScene = nullptr;
};
