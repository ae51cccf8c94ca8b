// The scout of a tile in the world: its detail ("world.scout.detail"), the scout march and the food
// it took once the server took the march. The earlier runs leave every march slot in use: the
// server ends the player's marches one by one ("push.world.march.del") until one is free.

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "RunSteps.h"
#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRNetController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMarchInfo.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"
#include "view/world/HVRScoutDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

}  // namespace

// Needs a world scene; without one it returns and prints nothing. The order matters: the detail is
// loaded and a slot freed before the scout button is pressed.
void runScout(DevServer& server, float interval) {
    HVRWorldScene* scene = HVRWorldScene::instance();
    if (!scene) return;
    HVRWorldController* world = HVRWorldController::getInstance();
    // The tile lies 4 across and 1 along from the player's city: a city at (100, 200) gives (104,
    // 201).
    const uint32_t target = HVRWorldController::getIndexByPoint(world->getOwnCityPoint() + Vec2(4, 1));
    server.setReply("world.scout.detail", {{"$echo", json::array({"point"})}, {"scoutTime", "90500"}, {"scoutCost", "300"}, {"pic", "g012"}});
    server.setReply("world.march", {{"$echo", json::array({"point"})}, {"uuid", "scout-dev-1"}});
    HVRWorldCityInfo& tile = world->cityTable[target];
    // A cityIndex of 0 marks an entry that has not been filled, so it gets its index before the
    // dialog reads it.
    if (tile.cityIndex == 0) tile.setInfo(target);
    auto* dialog = new HVRScoutDlg(tile);
    // If init() fails, the holder stays empty and the run ends without a line.
    HVRSafeObject<HVRScoutDlg> scout(autoreleasedOrNull(dialog, dialog->init()));
    if (!scout) return;
    scene->addDialog(scout.get());
    stepUntil(interval, [&] { return scout->hasDetail(); });
    HVRGlobalData* data = HVRGlobalData::shared();
    std::string ended;
    // Each pass ends one march: with 3 of 3 in use, one removal leaves 2 and the loop stops.
    while (world->getCurrentMarchCount() >= world->getMaxMarchCount()) {
        std::string uuid;
        for (const auto& entry : world->marchs) {
            const HVRMarchInfo* m = entry.second.get();
            if (m && m->ownerType == 0 && !m->uuid.empty() && m->marchType != 10 && m->marchType != 13) {
                // Copied, not referenced, because the march leaves the table during the wait while
                // its uuid is still needed.
                uuid = m->uuid;
                break;
            }
        }
        // This break and the one after the wait keep the loop from running forever, when no march
        // qualifies or when the push did not remove it.
        if (uuid.empty()) break;
        server.push({{"cmd", "push.world.march.del"}, {"params", {{"uuid", uuid}}}});
        stepUntil(interval, [&] { return world->marchs.find(uuid) == world->marchs.end(); });
        if (world->marchs.count(uuid)) break;
        ended += (ended.empty() ? "" : ", ") + uuid;
    }
    const bool slotFree = world->getCurrentMarchCount() < world->getMaxMarchCount();
    const int food = data->resources.food;
    // Marks where the frames received so far end, so that a "world.march" from an earlier run is
    // not taken for this one.
    const size_t marchesBefore = server.received().size();
    scout->onClickButtonScout(scout->getScoutButton(), Control::EventType::TOUCH_UP_INSIDE);
    // Holds at once if the click queued nothing; sent then stays empty and the line says "not
    // sent".
    stepUntil(interval, [&] { return netIdle(); });
    std::string sent;
    const auto frames = server.received();
    for (size_t i = marchesBefore; i < frames.size(); ++i)
        if (frames[i].value("cmd", std::string()) == "world.march") {
            // A copy, so the base time can be erased from it; that value would differ from run to
            // run.
            json params = frames[i]["params"];
            params.erase("cmdBaseTime");
            sent = params.dump();
        }
    const std::string freed = ended.empty() ? "" : " after \"push.world.march.del\" of " + ended;
    // Acceptance is judged by the food alone: 5000 -> 4700 reads as "accepted", an unchanged
    // amount as "refused".
    std::printf("scout: tile (%.0f, %.0f), detail %s, cost %s, time %s; %s%s; \"world.march\" %s, %s, food %d -> %d\n",
                tile.point.x, tile.point.y, scout->hasDetail() ? "in" : "missing",
                scout->getCostLabel() ? scout->getCostLabel()->getString().c_str() : "",
                scout->getTimeLabel() ? scout->getTimeLabel()->getString().c_str() : "",
                slotFree ? "a march slot free" : "every march slot in use", freed.c_str(),
                sent.empty() ? "not sent" : sent.c_str(),
                sent.empty() ? "no reply" : data->resources.food < food ? "accepted" : "refused", food, data->resources.food);
}
