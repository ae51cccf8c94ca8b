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
    if (R::has(d, "uid")) uid = R::getString(d, "uid");
    if (R::has(d, "allianceAbbr")) allianceAbbr = R::getString(d, "allianceAbbr");
    if (R::has(d, "allianceName")) allianceName = R::getString(d, "allianceName");
    if (R::has(d, "pic")) pic = R::getString(d, "pic");
    if (R::has(d, "stat")) stat = R::getInt(d, "stat");
    if (R::has(d, "name")) {
        name = R::getString(d, "name");
        if (R::has(d, "count")) count = R::getInt(d, "count");
        enterTerritory(count, uid, name);
    }
    if (R::has(d, "type")) type = R::getInt(d, "type");
    if (R::has(d, "resType")) resType = R::getInt(d, "resType");
    if (!R::has(d, "name")) {
        if (type == kTypeTower) {
            // A tower parsed before keeps its number when an update leaves "count" out.
            if (R::has(d, "count")) count = R::getInt(d, "count");
            name = HVRAllianceInfo::defaultTerritoryName(R::has(d, "count") || count > 0 ? count : 1);
            enterTerritory(count, uid, name);
        } else if (type == kTypeResource && resType >= 0 && resType <= 3) {
            name = HVRRecordHelpers::text(kResourcePointNames[resType]);
        }
    }
    if (R::has(d, "level")) level = R::getInt(d, "level");
    if (R::has(d, "curDef")) curDef = R::getInt(d, "curDef");
    if (R::has(d, "tq")) tq = R::getInt(d, "tq");
    pointId = R::has(d, "pointId") ? R::getInt(d, "pointId") : 0;
    owned = R::has(d, "owner");
    parsed = 1;
}
