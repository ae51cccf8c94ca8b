#include "model/HVRAllianceTerritoryInfo.h"

#include <utility>

#include "model/HVRAllianceInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

namespace {

// Names of the resource points by resource type 0 to 3.
const char* const kResourcePointNames[] = {"115376", "115377", "115378", "115379"};

void enterTerritory(int number, const std::string& uid, const std::string& name) {
    HVRRecordHelpers::ownPlayer().allianceInfo.territory.emplace(number, std::make_pair(uid, name));
}

}  // namespace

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
    if (!R::has(d, "name")) {
        if (type == kTypeTower) {
            // A tower parsed before keeps its number when an update leaves "count" out.
            R::readIfPresent(d, "count", count);
            name = HVRAllianceInfo::defaultTerritoryName(R::has(d, "count") || count > 0 ? count : 1);
            enterTerritory(count, uid, name);
        } else if (type == kTypeResource && resType >= 0 && resType <= 3) {
            name = HVRRecordHelpers::text(kResourcePointNames[resType]);
        }
    }
    R::readIfPresent(d, "level", level);
    R::readIfPresent(d, "curDef", curDef);
    R::readIfPresent(d, "tq", tq);
    pointId = R::has(d, "pointId") ? R::getInt(d, "pointId") : 0;
    owned = R::has(d, "owner");
    parsed = 1;
}
