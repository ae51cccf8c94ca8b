/*
 * Turns a march around or settles it at its target when the server reports a win, a loss or a
 * recall. A win acts only on a march the map holds, while a loss or recall may create the record
 * through marchOf. State 1 stands for a march at its target and state 2 for one walking home, and
 * a new leg overwrites tiles and times, so whatever depends on the old state or tiles has to be
 * read first. Rewards, hints, sounds and queue changes follow for the player's own marches only.
 */
#include "command/MarchOutcomePushes.h"

#include <string>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRWorldNotifications.h"
#include "command/MarchPushRecords.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMarchInfo.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRWorldCityInfo.h"
#include "model/HVRWorldTileFields.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;
using namespace marchpush;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

HVRWorldController* world() { return HVRWorldController::getInstance(); }

// A new leg from the push: its tiles, times and strength.
void readLeg(HVRMarchInfo& m, const Dictionary* p) {
    // Both tile indexes are replaced. On a return leg the start is the tile the march comes from,
    // which is why the loss and recall handlers use the new start as the target's tile.
    m.startPointIndex = R::getInt(p, "sp");
    m.endPointIndex = R::getInt(p, "dp");
    m.startTime = timeOf(p, "st");
    m.endTime = timeOf(p, "et");
    // Needs the start and end just read, since they give the duration when the push has no "mt".
    m.marchTime = durationOf(p, m.startTime, m.endTime);
    readStrength(m, p);
}

// The fight's picture runs 2 s before the march walks.
void afterFight(HVRMarchInfo& m) {
    // Both ends move together, so the walk keeps its length: 100000 to 160000 becomes 102000 to
    // 162000, still 60000 ms.
    m.startTime += 2000;
    m.endTime += 2000;
}

// A territory's (superMine false) or super mine's build state once the march staying there left.
AAreaState stateAfterLeaving(AAreaState state, bool ownerless, bool superMine) {
    // An area that still has an owner keeps its state in every branch. Without an owner a super
    // mine goes from 0 to 1 and from 6 to 3, a territory from 0 to 1, from 2 to 3 and from 5 or 6
    // to 4.
    if (superMine) {
        if (state == AAREA_STATE_0) return ownerless ? AAREA_STATE_1 : AAREA_STATE_0;
        if (state == AAREA_STATE_6) return ownerless ? AAREA_STATE_3 : AAREA_STATE_6;
        return state;
    }
    if (state == AAREA_STATE_0) return ownerless ? AAREA_STATE_1 : AAREA_STATE_0;
    if (state == AAREA_STATE_2) return ownerless ? AAREA_STATE_3 : AAREA_STATE_2;
    if ((state == AAREA_STATE_5 || state == AAREA_STATE_6) && ownerless) return AAREA_STATE_4;
    return state;
}

void refreshArea(int index, bool superMine) {
    HVRWorldCityInfo* tile = tileOf(index, false);
    // The record may be unknown or hold another kind of city by now; neither is refreshed.
    if (!tile || tile->cityType != (superMine ? WORLD_CITY_SUPER_MINE : WORLD_CITY_ALLIANCE_FORT)) return;
    const AAreaState state = stateAfterLeaving(superMine ? tile->superMineState : tile->territoryState,
                                        tile->areaOwnerName.empty(), superMine);
    // The new state goes to the scene only; the tile record is not changed here.
    if (auto* scene = HVRWorldSeam::current()) scene->onRefreshAAreaBuilding(index, state, superMine);
}

// The march the win push means: the player's own march in the rally it names, else that march.
std::string winnerOf(const std::string& uuid) {
    for (const auto& entry : world()->marchs) {
        const HVRMarchInfo* m = entry.second.get();
        // A member's march names the rally in its team; the last test leaves out a march that is
        // its own team. With no match the pushed uuid is used as it came.
        if (m && (m->marchType == 4 || m->marchType == 5) && m->ownerType == 0 && m->team == uuid && m->team != m->uuid)
            return entry.first;
    }
    return uuid;
}

void keyTileOwner(HVRWorldCityInfo* tile, const std::string& owner) {
    // Callers pass null for an index off the map.
    if (!tile) return;
    tile->ownerName = owner;
    H::boundText(tile->ownerName, HVRWorldTileFields::maxLength(HVRTileKey::o));
}

// The monster's level of the item "mId" raises the player's adventure level.
void raisePveLevel(const Dictionary* p) {
    const std::string id = R::getString(p, "mId");
    const int level = H::parseInt(HVRCommonUtils::getPropById(id, "level"));
    // The level only rises: with 5 held, a level 3 monster changes nothing and a level 7 one makes
    // it 7.
    if (world()->pveLevel < level) world()->pveLevel = level;
}

// What a won fight or an arrival does to the march by its target; keyTile is the record of the tile
// keyIndex (null off the map). False when the push ends here.
bool applyWin(HVRMarchInfo& m, const Dictionary* p, HVRWorldCityInfo* keyTile, int keyIndex) {
    const bool own = m.ownerType == 0;
    const bool fight = R::has(p, "fight");
    const std::string owner = R::getString(p, "o");
    auto arrive = [&](int action) {
        // State 1 also makes the win handler read the gathering and exploring values afterwards.
        m.displayState = action;
        m.state = 1;
    };
    auto stay = [&] {
        if (!own) return;
        // This link lasts until unlinkTiles drops it on a recall or a lost exploration, or another
        // march takes the tile.
        linkTile(m.endPointIndex, m.uuid);
        marchHint("136000", "136001", owner);
    };
    auto asType4 = [&] {
        keyTileOwner(keyTile, owner);
        // Without a fight the display state stays as it was.
        if (fight) m.displayState = 0;
        m.state = 1;
    };
    switch (m.targetType) {
    case 10: case 12: case 21: case 22: case 23: case 24:
        arrive(fight ? 0 : 3);
        if (world()->marchViewActive)
            if (auto* scene = HVRWorldSeam::current()) scene->updateDynamicMap(Vec2(-1, -1));
        break;
    case 2: case 3:
        keyTileOwner(keyTile, owner);
        stay();
        arrive(fight ? 0 : 3);
        break;
    case 14: case 18:
        stay();
        arrive(fight ? 0 : 3);
        break;
    case 6:
        stay();
        arrive(3);
        break;
    case 4:
        asType4();
        break;
    case 5:
        // Only "t1" 3 sends the march straight home; otherwise this target is handled like type 4.
        if (R::getInt(p, "t1") != 3) {
            asType4();
            break;
        }
        m.displayState = 2;
        readLeg(m, p);
        m.state = 2;
        break;
    case 1:
        switch (m.marchType) {
        case 7:
            arrive(3);
            if (own) {
                linkTile(m.endPointIndex, m.uuid);
                marchHint("136009", "136010", owner);
            }
            break;
        case 5:
            // -1 stands for no rally time, and a negative "tct" is brought to the same value.
            m.rallyTime = R::hasNumber(p, "tct") ? R::getDouble(p, "tct") : -1;
            if (m.rallyTime < 0) m.rallyTime = -1;
            R::readIfValue(p, "team", m.team);
            // Only times are read, not "sp" and "dp", so the march keeps its tiles while the rally
            // gathers.
            m.startTime = timeOf(p, "st");
            m.endTime = timeOf(p, "et");
            m.marchTime = durationOf(p, m.startTime, m.endTime);
            readStrength(m, p);
            arrive(3);
            if (own) marchHint("136009", "136010", m.ownerName);
            break;
        case 9:
            // Ends the push before rewards, hints and queue changes, but the tile's power and
            // honor are already written by then.
            return false;
        default:
            // The protection is filed under the owner name the tile already holds, as this branch
            // does not read "o" into the tile.
            if (keyTile && !keyTile->ownerName.empty())
                world()->playerTileTable[keyTile->ownerName].protectEndTime = timeOf(p, "ft");
            if (keyTile && m.marchType != 8)
                if (auto* scene = HVRWorldSeam::current()) scene->redrawBatchItem(1, static_cast<unsigned>(keyIndex));
            readLeg(m, p);
            // Has to follow readLeg, which would overwrite the shifted times.
            afterFight(m);
            m.displayState = 0;
            m.state = 2;
            // Replaces the pushed and shifted end with 8 s from now; marchTime keeps the value
            // from the push.
            if (m.marchType == 8) m.endTime = world()->getTime() + 8000;
            if (!own) break;
            if (m.marchType == 4) marchHint("136009", "136010", owner);
            else if (m.marchType == 13) marchHint("88100011", "88100012", owner);
            else marchHint("136000", "136001", owner);
            break;
        }
        break;
    case 9: case 15:
        readLeg(m, p);
        afterFight(m);
        if (own && R::has(p, "mId")) raisePveLevel(p);
        m.displayState = 0;
        m.state = 2;
        // The monster's remaining health is written for other players' marches too, as the tile is
        // shared by them all.
        if (keyTile && R::has(p, "mchp")) {
            keyTile->monsterHp = R::getInt(p, "mchp");
            keyTile->monsterRedraw = true;
        }
        if (own) marchHint("136000", "136001", owner);
        break;
    default:
        break;
    }
    return true;
}

// An own march at its target after a win: gathering and exploring values of the push.
void readStay(HVRMarchInfo& m, const Dictionary* p) {
    // "q" and "exploreSt" each guard their own group, so a push with one of them leaves the other
    // group's values alone.
    if (R::has(p, "q")) {
        m.load = R::getInt(p, "q");
        m.collectSpeed = R::getFloat(p, "spd");
        m.collectStart = timeOf(p, "sdt");
        m.collected = R::getInt(p, "collected");
        m.speedChangeTime = timeOf(p, "changeCollectSpdTime");
    }
    if (R::has(p, "exploreSt")) {
        m.exploreStart = timeOf(p, "exploreSt");
        // A start of 1000000 with "exploreTime" 60000 ends at 1060000; a missing or out-of-range
        // span makes the end equal the start.
        m.exploreEnd = m.exploreStart + spanOf(p, "exploreTime");
    }
}

}  // namespace

void WorldMarchWinPush::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf("WorldMarchWinPush", message);
    std::string uuid = uuidOf(params);
    if (uuid.empty()) return;
    // A rally's win is applied to the player's own member march when there is one, so the swap
    // comes before the lookup.
    uuid = winnerOf(uuid);
    // The outcome of a march the map never had has nothing to act on.
    const HVRSafeObject<HVRMarchInfo> held = findMarch(uuid);
    if (!held) return;
    HVRMarchInfo& m = *held;
    // Finds the target's tile: the start for a march already walking home, the end otherwise and
    // for type 13. It is taken before applyWin, which may change the state and both tiles.
    const int keyIndex = m.marchType == 13 ? m.endPointIndex : m.state == 2 ? m.startPointIndex : m.endPointIndex;
    // Creates the tile record if needed, so power and honor have a place to go; it is null only
    // for an index off the map.
    HVRWorldCityInfo* keyTile = tileOf(keyIndex, true);
    if (keyTile) {
        R::readIfPresent(params, "shili", keyTile->power);
        R::readIfPresent(params, "honor", keyTile->honor);
    }
    if (!applyWin(m, params, keyTile, keyIndex) || m.ownerType != 0) return;
    grantOutcome(params);
    if (m.targetType == 6) post(notice::kMonsterUpdate, Integer::create(R::getInt(params, "sp")));
    HVRQueueController* queues = HVRQueueController::getInstance();
    // The old queue entry is removed and announced first, then rebuilt at the end from the
    // finished record. Adding it before readStay would queue the march without its gathering
    // values.
    HVRGlobalData::shared()->marchQueues.erase(queues->getMarchQueueQid(uuid));
    post(notice::kQueueRemove);
    if (m.state == 1) readStay(m, params);
    playMarchSound();
    queues->addMarchQueueInfo(uuid);
}

void WorldMarchLosePush::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf("WorldMarchLosePush", message);
    const std::string uuid = uuidOf(params);
    if (uuid.empty()) return;
    // Unlike a win, a loss may create the record, so a march the map did not hold can still walk
    // home. Null means there was no room for it.
    const HVRSafeObject<HVRMarchInfo> held = marchOf(uuid, params);
    if (!held) return;
    HVRMarchInfo& m = *held;
    readLeg(m, params);
    if (R::has(params, "fight")) {
        // A fight lost without a return time comes home 10 s after the fight's picture.
        const bool noReturn = m.endTime == 0;
        m.displayState = 0;
        m.startTime += 2000;
        // With the clock at 1000000 and no return time the march ends at 1012000; a pushed end of
        // 1060000 becomes 1062000.
        m.endTime = (noReturn ? world()->getTime() + 10000 : m.endTime) + 2000;
        if (noReturn) m.defeated = true;
    } else {
        m.needRedraw = 1;
    }
    // Comes after the fight's times so that the fixed 8 s replace them for this march type.
    if (m.marchType == 8) m.endTime = world()->getTime() + 8000;
    m.state = 2;
    const int sp = m.startPointIndex;
    if ((m.targetType == 9 || m.targetType == 15) && R::has(params, "mchp"))
        if (HVRWorldCityInfo* tile = tileOf(sp, false)) {
            tile->monsterHp = R::getInt(params, "mchp");
            tile->monsterRedraw = true;
        }
    if (m.ownerType != 0) return;
    switch (m.targetType) {
    case 2: case 3: case 6: case 9: case 15:
        marchHint("136000", "136001", m.ownerName);
        playMarchSound();
        if (m.targetType == 6) {
            // A lost exploration empties its record and frees the tile before listeners hear of
            // it.
            clearExplore(sp);
            unlinkTiles(uuid);
            post(notice::kWorldMonsterOverBack, Integer::create(sp));
        }
        break;
    case 1: case 14:
        if (m.marchType == 4) marchHint("136009", "136010", m.ownerName);
        else marchHint("136000", "136001", m.ownerName);
        playMarchSound();
        break;
    default:
        break;
    }
    // A loss can carry rewards and stamina too, so this runs for each target type.
    grantOutcome(params);
    if (m.targetType == 6) post(notice::kMonsterUpdate, Integer::create(sp));
    HVRQueueController::getInstance()->updateMarchQueueInfo(uuid);
}

void WorldMarchCancelPush::handleResponse(Dictionary* message) {
    Dictionary* params = paramsOf("WorldMarchCancelPush", message);
    const std::string uuid = uuidOf(params);
    if (uuid.empty()) return;
    const HVRSafeObject<HVRMarchInfo> held = marchOf(uuid, params);
    if (!held) return;
    HVRMarchInfo& m = *held;
    readLeg(m, params);
    // A recall's leg lasts from its start to its end, whatever "mt" says.
    const double duration = m.endTime - m.startTime;
    // Overwrites the duration readLeg took from "mt"; an end before the start counts as 0.
    m.marchTime = duration > 0 ? duration : 0;
    readSegments(m, params);
    m.officer = R::getString(params, "officer");
    m.needRedraw = 1;
    const int sp = m.startPointIndex;
    // The state is still the one from before the recall. Setting it to 2 earlier would skip the
    // unlinking and the area refresh.
    if (m.state == 1) {
        switch (m.targetType) {
        case 2: case 3: case 6: case 14: case 18:
            m.displayState = 4;
            unlinkTiles(uuid);
            break;
        default:
            break;
        }
        // The return leg starts where the march stood, so the new start is the territory or super
        // mine it leaves.
        if (m.targetType == 14) refreshArea(sp, false);
        if (m.targetType == 18) refreshArea(sp, true);
    }
    // Runs whatever the state was, so a march recalled on its way also clears the explore record
    // of its start tile.
    if (m.targetType == 6) clearExplore(sp);
    m.state = 2;
    if (m.ownerType != 0) return;
    HVRQueueController::getInstance()->updateMarchQueueInfo(uuid);
    post(notice::kMarchUpdate, String::create(uuid));
}
