// A fort placed by a push in the world: the development server pushes "push.territory.create",
// the scene plays the build and, 4.5 s on, the four tile records stand as a fort (printed with
// "--verbose": the default output has no line to spare).

#include <algorithm>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "RunSteps.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"

using namespace engine;

void runAllianceArea(DevServer& server, float interval, bool verbose) {
    HVRWorldScene* scene = HVRWorldScene::instance();
    if (!scene) return;
    HVRWorldController* world = HVRWorldController::getInstance();
    const uint32_t fort = HVRWorldController::getIndexByPoint(world->getOwnCityPoint() + Vec2(6, 3));
    if (fort == 0) return;
    auto held = [scene, fort] {
        const auto& tiles = scene->clickedTiles;
        return std::find(tiles.begin(), tiles.end(), fort) != tiles.end();
    };
    server.push({{"cmd", "push.territory.create"}, {"params", {{"tid", std::to_string(fort)}}}});
    stepUntil(interval, held);
    float seconds = 0;
    for (int i = 0; i < 3000 && held(); ++i) {
        Director::getInstance()->mainLoop(interval);
        seconds += interval;
    }
    if (!verbose) return;
    std::string records;
    for (uint32_t tile : {fort, fort - 1, fort - 1201, fort - 1202}) {
        const HVRWorldCityInfo& info = world->cityTable[tile];
        char one[64];
        std::snprintf(one, sizeof one, "%s%u type %d kind %d", records.empty() ? "" : ", ", tile, info.cityType, info.tileKind);
        records += one;
    }
    std::printf("fort pushed at %u: built after %.1f s, state %d; %s\n", fort, seconds,
                world->cityTable[fort].territoryState, records.c_str());
}
