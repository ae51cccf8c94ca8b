/*
 * Applies small server pushes to marches, mostly ones the world controller already holds. The
 * march handlers take the "params" dictionary out of the message, look the record up by uuid and
 * overwrite fields in place; the lookup never creates a record. The queue controller then gets
 * only the uuid, so the fields have to be written before it is called. The rally notices and the
 * lost target touch no march record.
 */
#include "command/MarchChangePushes.h"

#include <cstdio>
#include <string>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRWorldNotifications.h"
#include "command/MarchPushRecords.h"
#include "controller/HVRQueueController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMarchInfo.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;
using namespace marchpush;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

// An own march other than the uuid belongs to the rally of that uuid: the rally's speed-up is the
// member's, which the member's own push brings.
bool ownMemberOf(const std::string& uuid) {
    for (const auto& entry : HVRWorldController::getInstance()->marchs) {
        const HVRMarchInfo* m = entry.second.get();
        // Comparing the key with the uuid leaves out the rally's own entry, whose team may be its
        // own uuid. Only the player's marches (ownerType 0) count.
        if (m && m->ownerType == 0 && entry.first != uuid && m->team == uuid) return true;
    }
    return false;
}

}  // namespace

void WorldMarchSpeedUpPush::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf("WorldMarchSpeedUpPush", message);
    const std::string uuid = uuidOf(params);
    if (uuid.empty()) return;
    // The march table is scanned only when the push carries "team".
    if (R::has(params, "team") && ownMemberOf(uuid)) return;
    // A speed-up of a march the map does not show makes no record.
    const HVRSafeObject<HVRMarchInfo> held = findMarch(uuid);
    if (!held) return;
    // A missing or non-positive "et" gives 0, so the old end time does not survive such a push.
    held->endTime = timeOf(params, "et");
    held->needRedraw = 1;
    readSegments(*held, params);
    // Other players' marches are only redrawn; the queue and the update notice belong to the
    // player's own.
    if (held->ownerType != 0) return;
    HVRQueueController::getInstance()->updateMarchQueueInfo(uuid);
    post(notice::kMarchUpdate, String::create(uuid));
}

// The record stays in the table: end time 0 and state 2 mark it as a return leg that is already
// over.
void WorldMarchDeletePush::handleResponse(Dictionary* message) {
    HVRMarchInfo* m = findMarch(uuidOf(paramsOf("WorldMarchDeletePush", message)));
    if (!m) return;
    m->endTime = 0;
    m->state = 2;
}

void WorldMarchAddPush::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf("WorldMarchAddPush", message);
    // Params are null when the message is null or holds no dictionary under "params", and must not
    // go into the array.
    if (!params) return;
    Array* one = Array::create();
    one->addObject(params);
    HVRWorldController::getInstance()->initMarchInfo(one);
}

void ResourceSpeedPush::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf("ResourceSpeedPush", message);
    const std::string uuid = uuidOf(params);
    HVRMarchInfo* m = findMarch(uuid);
    if (!m) return;
    m->load = R::getInt(params, "q");
    m->collectSpeed = R::getFloat(params, "spd");
    m->collectStart = timeOf(params, "sdt");
    m->collected = R::getInt(params, "collected");
    m->speedChangeTime = timeOf(params, "changeCollectSpdTime");
    HVRQueueController::getInstance()->addMarchQueueInfo(uuid);
}

void WorldMarchCompetePush::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf("WorldMarchCompetePush", message);
    // A push naming no tile of the map has nothing to show.
    const int target = R::getInt(params, "targetPoint");
    // Valid indexes run from 1 to kTileCount; 0 and negatives are refused before the cast to
    // unsigned.
    if (target <= 0 || static_cast<uint32_t>(target) > HVRWorldController::kTileCount) return;
    const Vec2 tile = HVRWorldController::getInstance()->getPointByIndex(target);
    char where[64];
    // "%.f" prints no decimals: a tile at 12, 340 reads " (X:12 Y:340) ".
    std::snprintf(where, sizeof where, " (X:%.f Y:%.f) ", tile.x, tile.y);
    HVRCommonUtils::flyText(H::text("137475", {R::getString(params, "userName"), where}));
}

void PushAllianceMarchSpd::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf("PushAllianceMarchSpd", message);
    if (params) post(notice::kAllianceTeamArriveTimeChange, params);
}

void PushAllianceNum::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf("PushAllianceNum", message);
    // The presence test comes first, so that a push without "t" cannot pass as "t" 0.
    if (!R::has(params, "t") || R::getInt(params, "t") != 0) return;
    HVRGlobalData::shared()->playerInfo.allianceInfo.militaryNum = R::getInt(params, "n");
    post(notice::kAllianceMilitaryNumChange);
}
