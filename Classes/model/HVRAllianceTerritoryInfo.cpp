/*
 * Applies server data to a territory building, works out a name to show when none is sent, and
 * enters towers in the own player's alliance table under their number. Most fields survive an
 * update that omits their key, so a record can be parsed repeatedly.
 */
#include "model/HVRAllianceTerritoryInfo.h"

#include <utility>

#include "model/HVRAllianceInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

namespace {

void enterTerritory(int number, const std::string& uid, const std::string& name) {
    HVRRecordHelpers::ownPlayer().allianceInfo.territory.emplace(number, std::make_pair(uid, name));
}

}  // namespace

const char* HVRAllianceTerritoryInfo::resourcePointNameKey(int resType) {
    // Wood, stone, iron, food.
    static const char* const kNames[4] = {"115377", "115379", "115378", "115376"};
    // The range check comes before the array access, so a negative type or one from 4 up gives
    // null.
    return resType >= 0 && resType < 4 ? kNames[resType] : nullptr;
}

HVRAllianceTerritoryInfo* HVRAllianceTerritoryInfo::create() {
    return engine::autoreleasedOrNull(new HVRAllianceTerritoryInfo(), true);
}

void HVRAllianceTerritoryInfo::parseInfo(const engine::Dictionary* d) {
    R::readIfPresent(d, "uid", uid);
    R::readIfPresent(d, "allianceAbbr", allianceAbbr);
    R::readIfPresent(d, "allianceName", allianceName);
    R::readIfPresent(d, "pic", pic);
    R::readIfPresent(d, "stat", stat);
    if (R::has(d, "name")) {
        name = R::getString(d, "name");
        R::readIfPresent(d, "count", count);
        enterTerritory(count, uid, name);
    }
    R::readIfPresent(d, "type", type);
    R::readIfPresent(d, "resType", resType);
    // Waits until type and resType are read, as both decide the name; an unnamed building of
    // another type keeps the name it had.
    if (!R::has(d, "name")) {
        if (type == kTypeTower) {
            // A tower parsed before keeps its number when an update leaves "count" out.
            R::readIfPresent(d, "count", count);
            // A count just sent is used as it is, a stored 3 stays 3, and a tower without a number
            // is named as number 1.
            name = HVRAllianceInfo::defaultTerritoryName(R::has(d, "count") || count > 0 ? count : 1);
            enterTerritory(count, uid, name);
        } else if (const char* key = type == kTypeResource ? resourcePointNameKey(resType) : nullptr) {
            name = HVRRecordHelpers::text(key);
        }
    }
    R::readIfPresent(d, "level", level);
    R::readIfPresent(d, "curDef", curDef);
    R::readIfPresent(d, "tq", tq);
    // Unlike the fields above, the tile and the owned flag are reset when their key is absent.
    pointId = R::has(d, "pointId") ? R::getInt(d, "pointId") : 0;
    owned = R::has(d, "owner");
    parsed = 1;
}
