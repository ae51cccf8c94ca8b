// The main job's look at the world map: the area asked for and the tiles drawn.
#include <cstdio>
#include <map>

#include "Engine.h"
#include "RunSteps.h"
#include "scene/world/HVRDynamicTiledMap.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"

void printWorldMap(engine::Director*, float interval) {
    HVRWorldScene* scene = HVRWorldScene::instance();
    if (!scene || !scene->getMap()) {
        std::printf("\nworld map: no world scene\n");
        return;
    }
    // Frames until the reply's tiles are drawn (real time on the wire: a few seconds at most).
    stepUntil(interval, [&] { return !scene->hasPendingCities && !scene->recentlyDrawn().empty(); });
    const engine::Vec2 centre = scene->getMap()->requestCentre;
    std::printf("\nworld map: request centre (%.0f, %.0f), window of %zu tiles, %d pending;", centre.x, centre.y,
                HVRWorldScene::getCurrentTile(centre).size(), static_cast<int>(scene->pendingCities.size()));
    const auto& table = HVRWorldController::getInstance()->cityTable;
    std::map<int, int> byType;
    for (unsigned index : scene->recentlyDrawn()) {
        auto it = table.find(index);
        if (it != table.end()) ++byType[it->second.cityType];
    }
    std::printf(" tiles drawn by city type:");
    if (byType.empty()) std::printf(" none");
    for (const auto& entry : byType) std::printf(" %d: %d", entry.first, entry.second);
    std::printf(" (%zu records)\n", table.size());
}
