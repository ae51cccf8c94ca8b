#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRTerritoryUpdate.h"

class HVRWorldCityInfo;

// One "territory.detail" reply of an alliance fort read once: the building's state, times,
// defence and owner (as the building push gives them), the garrison and the names.
struct HVRTerritoryDetail {
    HVRTerritoryUpdate building;     ///< "stat" outside 0..6 is left out
    int maxSoldier = 0, alreadySoldier = 0;
    bool hasAllianceId = false;
    std::string allianceId;
    HVRSafeObject<engine::Array> army;  ///< HVRYuanJunInfo per dictionary entry of "army"
    bool hasName = false, hasCount = false, hasAbbr = false;
    std::string name, abbr;
    int count = 0;

    // False, nothing to apply, for a reply whose building keys are bad (HVRTerritoryUpdate::parse).
    bool parse(const engine::Dictionary* params);
    // Writes the building keys, the name ("count": text "115312") and the abbreviation into the tile.
    void applyTo(HVRWorldCityInfo& tile) const;
};
