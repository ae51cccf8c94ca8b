/*
 * Drives the world scene through one request, draw, tap and leave cycle, and prints two report
 * lines. The centre picked at the start serves as the request centre and the tapped tile, so both
 * lines speak of the same place. Frames are pumped between the steps because the scene advances
 * only inside the director's main loop.
 */
#include "WorldArea.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <string>

#include "DevServer.h"
#include "Engine.h"
#include "RunSteps.h"
#include "controller/HVRSceneController.h"
#include "model/HVRGlobalData.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRDynamicTiledMap.h"
#include "scene/world/HVRWorldScene.h"

using namespace engine;

void runWorldArea(DevServer& server, float interval) {
    Director* director = Director::getInstance();
    HVRSceneController* scenes = HVRSceneController::getInstance();
    auto pump = [&](float seconds) {
        // The cast drops the fraction: 1.5 s at an interval of 0.4 s gives 3 frames, not 4.
        for (int i = 0; i < static_cast<int>(seconds / interval); ++i) director->mainLoop(interval);
    };
    if (scenes->getCurrentSceneId() != HVRSceneController::kWorldSceneId) {
        scenes->gotoScene(HVRSceneController::kWorldSceneId, false, true, -1);
        pump(1.5f);
    }
    HVRWorldScene* scene = HVRWorldScene::instance();
    if (!scene) {
        std::printf("\nworld area: no world scene\n");
        return;
    }
    HVRWorldController* world = HVRWorldController::getInstance();
    world->worldActive = true;
    Vec2 centre = world->getOwnCityPoint();
    // A negative x counts as having no own city, and the tap then lands on tile (600, 600).
    if (centre.x < 0) centre = Vec2(600, 600);
    // Counted before the request, so that any later change in the number marks a newly applied
    // reply.
    const int parsed = scene->parsesApplied();
    scene->requestArea(centre, 1);
    stepUntil(interval, [scene, parsed] { return scene->parsesApplied() != parsed; });
    pump(0.2f);
    // Drawn or waiting for the frames that draw them.
    std::map<int, int> byType;
    size_t waiting = 0;
    {
        // The braces release the lock before more frames are pumped.
        std::lock_guard<std::mutex> lock(scene->pendingMutex);
        waiting = scene->pendingCities.size();
    }
    for (const auto& entry : world->cityTable) ++byType[entry.second.cityType];
    std::string types;
    for (const auto& entry : byType)
        types += (types.empty() ? "" : ", ") + std::to_string(entry.first) + ": " + std::to_string(entry.second);
    std::printf("\nworld area: request centre (%.0f, %.0f), stamp %d, %zu tiles in the table, %zu drawn, %zu to draw; "
                "tiles by city type: %s\n",
                centre.x, centre.y, scene->lastRequestTime, world->cityTable.size(), scene->drawnCities().size(), waiting,
                types.c_str());

    const uint32_t own = HVRWorldController::getIndexByPoint(centre);
    scene->onSingleTouchBegin(HVRDynamicTiledMap::getViewPointByTilePoint(centre));
    // Begin and end share one point, so the touch has no drag.
    scene->onSingleTouchEnd(HVRDynamicTiledMap::getViewPointByTilePoint(centre));
    // Copied before more frames run and the pop-up is cleared.
    const std::string chosen = scene->lastPopupChosen();
    pump(0.6f);

    scene->clearPopupView();
    const bool left = server.waitForReceived("world.leave", 3000);
    pump(1.0f);
    std::printf("  tap on tile %u (%.0f, %.0f): %s; back key: %s, scene %d\n", own, centre.x, centre.y,
                chosen.empty() ? "no pop-up" : chosen.c_str(), left ? "\"world.leave\" sent" : "no \"world.leave\"",
                scenes->getCurrentSceneId());
}
