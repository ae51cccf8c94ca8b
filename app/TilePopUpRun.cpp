// The city pop-ups in the world: the own city and an enemy's tile tapped, each ring printed
// (slot, caption key, state) once its detail is in, on one line.

#include <cstdio>
#include <string>

#include "DevServer.h"
#include "Engine.h"
#include "RunSteps.h"
#include "controller/HVRNetController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRGlobalData.h"
#include "scene/world/HVRWorldController.h"
#include "view/world/HVRTilePopUps.h"

using namespace engine;

// Picks at most two tiles from the world's city table, the player's own and one of an owner with
// relation 2, then opens a ring on each in turn. Creating a ring is expected to send a request, so
// the code waits for new traffic on the server and an idle net before it reads the captions.
// Outside the world scene, or with neither tile found, it prints nothing.
void runTilePopUps(DevServer& server, float interval) {
    if (HVRSceneController::getInstance()->getCurrentSceneId() != HVRSceneController::kWorldSceneId) return;
    HVRWorldController* world = HVRWorldController::getInstance();
    const std::string& me = HVRGlobalData::shared()->playerInfo.name;
    uint32_t own = 0, enemy = 0;
    for (const auto& entry : world->cityTable) {
        const HVRWorldCityInfo& tile = entry.second;
        if ((tile.cityType != 1 && tile.cityType != 2) || tile.ownerName.empty()) continue;
        // An entry that names another index as its parent is skipped: entry 501 with parent 500 is
        // passed over, entry 500 with parent 500 or 0 is kept.
        if (tile.parentCityIndex > 0 && static_cast<uint32_t>(tile.parentCityIndex) != entry.first) continue;
        if (tile.ownerName == me) {
            // The first match wins; 0 stands for "none found" and is skipped in the loop below.
            if (!own) own = entry.first;
        } else if (!enemy) {
            auto owner = world->playerTileTable.find(tile.ownerName);
            if (owner != world->playerTileTable.end() && owner->second.relation == 2) enemy = entry.first;
        }
    }
    std::string line;
    for (uint32_t index : {own, enemy}) {
        if (!index) continue;
        HVRWorldCityInfo& tile = world->cityTable[index];
        // Taken before the ring is created, so that its own request raises the count. Without it,
        // an idle net before the request goes out would end the wait at once.
        const size_t asked = server.received().size();
        HVRSafeObject<HVRPlayerTile> ring(HVRPlayerTile::create(tile));
        if (!ring) continue;
        // The detail's reply is in once nothing waits any more.
        stepUntil(interval, [&] { return server.received().size() > asked && netIdle(); });
        std::string slots;
        for (int slot = 1; slot <= HVRBaseTile::kSlots; ++slot)
            if (!ring->getCaptionKey(slot).empty())
                slots += " " + std::to_string(slot) + ":" + ring->getCaptionKey(slot) + ":" +
                         std::to_string(ring->getButtonState(slot));
        // Only types 1 and 2 passed the filter above, so whatever is not a city is a camp.
        line += std::string(line.empty() ? "" : ";") + " " + (index == own ? "own " : "enemy ") +
                (tile.cityType == 1 ? "city " : "camp ") + std::to_string(index) + " (uid \"" + ring->getOwnerUid() +
                "\")" + slots;
        ring->closeThis();
    }
    if (!line.empty()) std::printf("tile rings (slot:caption:state):%s\n", line.c_str());
}
