/*
 * Reads a fort's detail reply into a record and later copies part of it onto a map tile. parse
 * starts from a blank record and has the building keys checked before anything else is read. The
 * garrison numbers, alliance id and army stay in the record; applyTo does not pass them on.
 */
#include "model/HVRTerritoryDetail.h"

#include <algorithm>

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRWorldCityInfo.h"
#include "model/HVRYuanJunInfo.h"

using namespace engine;
using R = HVRDictReader;

namespace {

// A missing or non-numeric value counts as 0, and so does a negative one such as -5.
int garrisonCount(const Dictionary* d, const char* key) {
    return R::hasNumber(d, key) ? std::max(0, HVRRecordHelpers::truncToInt(R::getDouble(d, key))) : 0;
}

}  // namespace

bool HVRTerritoryDetail::parse(const Dictionary* params) {
    *this = HVRTerritoryDetail();
    // Made before the first return, so the army list exists even when parse fails.
    army = Array::create();
    if (!building.parse(params)) return false;
    // Only the state is dropped: with "stat" 7 the tile keeps its old state while times and
    // defence still apply.
    if (building.stat.present && (building.stat.value < 0 || building.stat.value > 6)) building.stat = {};
    maxSoldier = garrisonCount(params, "maxSoldier");
    alreadySoldier = garrisonCount(params, "alreadySoldier");
    if (R::hasValue(params, "allianceId")) {
        hasAllianceId = true;
        allianceId = R::getString(params, "allianceId");
    }
    if (Array* list = R::findArray(params, "army")) {
        for (Ref* element : *list) {
            auto* entry = dynamic_cast<Dictionary*>(element);
            if (!entry) continue;
            HVRYuanJunInfo* info = HVRYuanJunInfo::create();
            info->parseInfo(entry);
            army->addObject(info);
        }
    }
    // "name" wins: when both keys come, "count" is not read.
    if (R::hasValue(params, "name")) {
        hasName = true;
        name = R::getString(params, "name");
    } else if (R::hasNumber(params, "count")) {
        hasCount = true;
        count = R::getInt(params, "count");
    }
    if (R::hasValue(params, "allianceAbbr")) {
        hasAbbr = true;
        abbr = R::getString(params, "allianceAbbr");
    }
    return true;
}

void HVRTerritoryDetail::applyTo(HVRWorldCityInfo& tile) const {
    building.applyTo(tile, false);
    if (hasName) tile.tnickname = name;
    else if (hasCount) tile.tnickname = HVRRecordHelpers::text("115312", {std::to_string(count)});
    if (hasAbbr) tile.tabbr = abbr;
}
