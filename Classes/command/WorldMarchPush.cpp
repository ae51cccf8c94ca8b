/*
 * Applies one march push to the shared state in HVRWorldController. handleResponse finds or makes
 * the record for the uuid, and writeMarch fills it before anything else, because the steps that
 * follow read owner type, state, march type and target type from the record rather than from the
 * message. Those steps update the tile index and the explore record, end protections, show hints
 * and, for an own march (owner type 0), tell the troops and queue controllers. Setting the clock
 * comes last.
 */
#include "command/WorldMarchPush.h"

#include <cmath>

#include "Ext/HVRWorldNotifications.h"
#include "command/MarchPushRecords.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRTroopsController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMarchInfo.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;
using namespace marchpush;
using R = HVRDictReader;

namespace {

// "tct": a rally's waiting time; -1 when the push has none that is a time.
double rallyTimeOf(const Dictionary* params) {
    // A sent 0 stays 0 and counts as a time, while -5 and a missing value both give -1.
    const double time = R::hasNumber(params, "tct") ? R::getDouble(params, "tct") : -1;
    return time >= 0 ? time : -1;
}

void writeMarch(HVRMarchInfo& m, const Dictionary* p) {
    m.ownerUid = R::getString(p, "ouid");
    m.startPointIndex = R::getInt(p, "sp");
    m.endPointIndex = R::getInt(p, "dp");
    // Start and end are stored first, since durationOf takes both from the record.
    m.startTime = timeOf(p, "st");
    m.endTime = timeOf(p, "et");
    m.marchTime = durationOf(p, m.startTime, m.endTime);
    m.rallyTime = rallyTimeOf(p);
    m.team = R::getString(p, "team");
    m.allianceShortName = R::getString(p, "asn");
    m.marchType = R::getInt(p, "mType");
    m.targetType = R::getInt(p, "tType");
    // Without an owner type a new march stays another's (2) and a known one keeps its own.
    if (R::hasNumber(p, "oType")) m.ownerType = R::getInt(p, "oType");
    m.state = R::getInt(p, "sType");
    m.ownerName = R::getString(p, "o");
    m.targetAlliance = R::getString(p, "tali");
    m.officer = R::getString(p, "officer");
    m.monsterLevel = R::getInt(p, "monsterLevel");
    m.monsterCount = R::getInt(p, "monsterCount");
    readStrength(m, p);
    m.color = R::getInt(p, "color");
    readSegments(m, p);
    m.needRedraw = 1;
}

// Where the march stands towards its tiles: the drawing's next action, the tile-to-march index and
// the explore record of a camp it leaves.
void arrivalBookkeeping(HVRMarchInfo& m, const Dictionary* p) {
    const bool own = m.ownerType == 0;
    if (m.state != 2) {
        // Only an own march with target type 6 claims its target tile here: when outbound (state
        // 0), or with march type 4 in any state but 2.
        if (m.targetType == 6 && own && (m.state == 0 || m.marchType == 4)) linkTile(m.endPointIndex, m.uuid);
        return;
    }
    if (m.targetType == 3 && m.marchType == 0) {
        m.displayState = R::has(p, "empty") ? 5 : 4;
        return;
    }
    if (m.targetType == 6 || m.marchType == 4 || m.marchType == 5) {
        // At state 2 the camp being left is the march's start point, so the start index, not the
        // end index, is cleared and posted.
        clearExplore(m.startPointIndex);
        m.displayState = 4;
        unlinkTiles(m.uuid);
        post(notice::kWorldMonsterOverBack, Integer::create(m.startPointIndex));
    }
    if (m.targetType == 14 || m.targetType == 18) {
        m.displayState = 4;
        unlinkTiles(m.uuid);
    }
    // A rally coming home from a camp keeps its tile free: the camp is no longer the march's.
}

// "prt": the march broke its owner's protection.
void endProtection(const HVRMarchInfo& m) {
    if (m.ownerType == 0) {
        HVRGlobalData* data = HVRGlobalData::shared();
        data->playerInfo.protectTimeStamp = 0;
        for (int status = 500000; status <= 500004; ++status) data->statusEndTimes[status] = 0;
    }
    // An empty name is skipped because indexing the table with it would make a record for nobody.
    // The value 2.0 still passes the "> 1.0" test in ownMarchBookkeeping, so an own outbound march
    // that ends its shield can still get the map updated.
    if (!m.ownerName.empty()) HVRWorldController::getInstance()->playerTileTable[m.ownerName].protectEndTime = 2.0;
}

void arrivalHints(HVRMarchInfo& m, const Dictionary* p) {
    if (m.ownerType != 0) return;
    if (m.state == 2 && m.targetType == 1) {
        switch (m.marchType) {
        case 1: marchHint("136005", "136006", m.ownerName); playMarchSound(); break;
        case 3: marchHint("136014", "136015", m.ownerName); playMarchSound(); break;
        case 5: marchHint("136009", "136010", m.ownerName); break;
        default: break;
        }
    } else if (m.state == 0 && m.marchType == 10) {
        m.displayState = -1;
        marchHint("78000124", "78000125", R::getString(p, "fn"));
    }
}

void ownMarchBookkeeping(const HVRMarchInfo& m) {
    HVRTroopsController::getInstance()->retSaveBattle(m.altarHeroId);
    HVRQueueController::getInstance()->addMarchQueueInfo(m.uuid);
    post(notice::kMarchUpdate, String::create(m.uuid));
    if (m.state != 0 || m.marchType != 0) return;
    if (HVRSceneController::getInstance()->getCurrentSceneId() != HVRSceneController::kWorldSceneId) return;
    HVRWorldController* world = HVRWorldController::getInstance();
    // Looking up with find adds no record when the player has none yet; indexing would.
    auto self = world->playerTileTable.find(HVRGlobalData::shared()->playerInfo.name);
    if (self == world->playerTileTable.end() || !(self->second.protectEndTime > 1.0)) return;
    if (auto* scene = HVRWorldSeam::current()) scene->updateDynamicMap(Vec2(-1, -1));
}

}  // namespace

void WorldMarchPush::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf("WorldMarchPush", message);
    const std::string uuid = uuidOf(params);
    if (uuid.empty()) return;
    bool created = false;
    const HVRSafeObject<HVRMarchInfo> held = marchOf(uuid, params, &created);
    if (!held) return;
    HVRMarchInfo& m = *held;
    writeMarch(m, params);
    arrivalBookkeeping(m, params);
    // Must come before ownMarchBookkeeping, which reads the protectEndTime written here.
    if (R::has(params, "prt")) endProtection(m);
    arrivalHints(m, params);
    if (m.ownerType == 0) ownMarchBookkeeping(m);
    // Only a new outbound march tells the server's clock: an update may carry a start long past.
    if (created && m.state == 0) {
        HVRWorldController* world = HVRWorldController::getInstance();
        // The fraction is dropped before the range test: a clock 2500.7 off counts as 2500 and is
        // reset, 1000.9 counts as 1000 and is not, and from 10000 on it is left alone too.
        const double drift = std::fabs(std::trunc(world->getTime() - m.startTime));
        if (drift >= 1001 && drift <= 9999) world->resetTime(m.startTime);
    }
}
