/*
 * Applies the alliance territory pushes to the world data and to the world scene, if there is one.
 * The handlers first pass through territoryParams, which logs the push. Create and cancel then
 * need a valid tile index and act on the scene alone. The two updates parse an HVRTerritoryUpdate,
 * raise refresh flags, and change the player's own march and the held tile even without a scene.
 * The switches are not tested here but in the route table.
 */
#include "command/TerritoryPushes.h"

#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorldNotifications.h"
#include "command/PendingPush.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRDictReader.h"
#include "model/HVRMarchInfo.h"
#include "model/HVRTerritoryUpdate.h"
#include "model/HVRWorldCityInfo.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;
using R = HVRDictReader;

namespace {

// Logs the push before its params are looked at, so one with bad params is logged too. The result
// is null for a null message and for "params" that are missing or no dictionary.
Dictionary* territoryParams(const char* handler, Dictionary* message) {
    if (!message) return nullptr;
    logPendingPush(handler, message);
    return dynamic_cast<Dictionary*>(message->objectForKey("params"));
}

// A tile index under the key: a whole number 1..1442401; 0 otherwise.
uint32_t tileIndexOf(const Dictionary* params, const char* key) {
    if (!R::hasNumber(params, key)) return 0;
    const double value = R::getDouble(params, key);
    // The range is tested before the casts, since converting a double outside uint32_t is
    // undefined; the negated form also turns NaN away. 17 passes, while 17.5 becomes 17 in the
    // cast, differs and gives 0.
    if (!(value >= 1 && value <= HVRWorldCityInfo::kMaxIndex) || value != static_cast<double>(static_cast<uint32_t>(value)))
        return 0;
    return static_cast<uint32_t>(value);
}

// A whole number under the key, or the fallback when there is none that fits an int.
int wholeOr(const Dictionary* params, const char* key, int fallback) {
    if (!R::hasNumber(params, key)) return fallback;
    const double value = R::getDouble(params, key);
    // A fraction inside the range is cut, so 2.9 gives 2; NaN fails both comparisons and gives the
    // fallback.
    return value >= -2147483648.0 && value <= 2147483647.0 ? static_cast<int>(value) : fallback;
}

// The march of the update, looked up only (a push never makes one); null unless it is the
// player's own.
HVRMarchInfo* ownMarchOf(const HVRTerritoryUpdate& update) {
    if (update.uuid.empty()) return nullptr;
    auto& marches = HVRWorldController::getInstance()->marchs;
    auto it = marches.find(update.uuid);
    // Owner type 0 marks the player's own march. The pointer handed out is borrowed from the map's
    // entry, so it must not be kept beyond that entry.
    if (it == marches.end() || !it->second || it->second->ownerType != 0) return nullptr;
    return it->second.get();
}

// Called after the update has been applied to the march; the queue controller gets just the uuid.
void marchTouched(HVRMarchInfo& march) {
    HVRSoundController::sharedSound()->playEffects("world_march");
    HVRQueueController::getInstance()->addMarchQueueInfo(march.uuid);
}

// The update's tile, when the table holds it, takes it and is drawn again.
void updateHeldTile(const HVRTerritoryUpdate& update, bool resource) {
    // Index 0 stands for no tile, as in tileIndexOf.
    if (update.pointId == 0) return;
    auto& table = HVRWorldController::getInstance()->cityTable;
    auto it = table.find(update.pointId);
    if (it == table.end()) return;
    HVRWorldCityInfo& tile = it->second;
    // Works on the table's own entry and runs before the state is chosen, so the fallback below
    // reads the tile as the update left it.
    update.applyTo(tile, resource);
    // Without a "stat" the drawn state stays.
    const AAreaState state = update.stat.present ? aAreaStateOf(update.stat.value)
                             : resource            ? tile.superMineState
                                                   : tile.territoryState;
    // The tile keeps its new data even when there is no scene to draw it.
    if (auto* scene = HVRWorldSeam::current()) scene->onRefreshAAreaBuilding(static_cast<int>(update.pointId), state, resource);
}

}  // namespace

void WorldAllianceAreaPush::handleResponse(Dictionary* message) {
    Dictionary* params = territoryParams("WorldAllianceAreaPush", message);
    const uint32_t index = tileIndexOf(params, "tid");
    if (index == 0) return;
    // The first argument is 1 to create and 0 to cancel; the third is false for forts and true for
    // super mines.
    if (auto* scene = HVRWorldSeam::current()) scene->doAllianceArea(1, index, false, 0);
}

void WorldAllianceAreaCancelPush::handleResponse(Dictionary* message) {
    Dictionary* params = territoryParams("WorldAllianceAreaCancelPush", message);
    const uint32_t index = tileIndexOf(params, "pointId");
    if (index == 0) return;
    auto* scene = HVRWorldSeam::current();
    if (!scene) return;
    // The area is reset before the building is cancelled; a push without a usable "range" resets
    // with 1.
    scene->resetAAreaInfo(static_cast<int>(index), wholeOr(params, "range", 1));
    scene->doAllianceArea(0, index, false, 0);
}

void WolrdSuperMinePush::handleResponse(Dictionary* message) {
    Dictionary* params = territoryParams("WolrdSuperMinePush", message);
    const uint32_t index = tileIndexOf(params, "tid");
    if (index == 0) return;
    if (auto* scene = HVRWorldSeam::current()) scene->doAllianceArea(1, index, true, wholeOr(params, "type", 0));
}

void WolrdSuperMineCancelPush::handleResponse(Dictionary* message) {
    Dictionary* params = territoryParams("WolrdSuperMineCancelPush", message);
    const uint32_t index = tileIndexOf(params, "pointId");
    if (index == 0) return;
    // Unlike the fort's cancel, this one resets no area first.
    if (auto* scene = HVRWorldSeam::current()) scene->doAllianceArea(0, index, true, 0);
}

void TerritoryInformationPush::handleResponse(Dictionary* message) {
    Dictionary* params = territoryParams("TerritoryInformationPush", message);
    if (!params) return;
    HVRTerritoryUpdate update;
    if (!update.parse(params)) return;
    HVRWorldController* world = HVRWorldController::getInstance();
    // Both flags are raised once the update parses, even when neither the march nor the tile is
    // held here.
    world->territoryRefresh = true;
    world->territoryInfoRefresh = true;
    if (HVRMarchInfo* march = ownMarchOf(update)) {
        // The march takes the data only in state 1, but the sound and the queue refresh follow for
        // the player's own march in any state.
        if (march->state == 1) update.applyTo(*march);
        marchTouched(*march);
    }
    updateHeldTile(update, false);
}

void TerritoryResourcePush::handleResponse(Dictionary* message) {
    Dictionary* params = territoryParams("TerritoryResourcePush", message);
    if (!params) return;
    HVRTerritoryUpdate update;
    if (!update.parse(params)) return;
    HVRWorldController::getInstance()->resourceTerritoryRefresh = true;
    HVRMarchInfo* march = ownMarchOf(update);
    // Stricter than the fort update: in a state other than 1 the march gets neither the data nor
    // the sound and queue refresh.
    if (march && march->state == 1) {
        update.applyTo(*march);
        marchTouched(*march);
    }
    updateHeldTile(update, true);
}

void WorldAllianceRefreshPush::handleResponse(Dictionary* message) {
    Dictionary* params = territoryParams("WorldAllianceRefreshPush", message);
    // The push has been logged by now; outside the world scene, or without a map window, nothing
    // more happens.
    if (HVRSceneController::getInstance()->getCurrentSceneId() != HVRSceneController::kWorldSceneId) return;
    auto* scene = HVRWorldSeam::current();
    if (!scene || !scene->hasMapWindow()) return;
    const uint32_t index = tileIndexOf(params, "pointId");
    if (index == 0) return;
    // The map is updated around the tile's point before the notice goes out, so its receivers run
    // after the update.
    scene->updateDynamicMap(HVRWorldController::getInstance()->getPointByIndex(static_cast<int>(index)));
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kWorldAllianceRefresh);
}
