#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "model/HVREquipmentPartsInfo.h"

// A piece of the lord's equipment with its making cost (from the making item "equipMakeId").
class HVREquipmentInfo : public HVREquipmentPartsInfo {
public:
    static constexpr int kMaxMaterials = 6;

    // A null item leaves the defaults.
    explicit HVREquipmentInfo(const engine::Dictionary* item = nullptr);

    // Reads the making item: resource, amount, time and up to six material series.
    void parseCost(int makeId);

    int suitId = 0;                       ///< "suitId"
    int position = 0;                     ///< "position"
    int isCore = 0;                       ///< "isCore"
    int heroLevelLimit = 0;               ///< "heroLevelLimit"
    int64_t timeSecLimit = 0;             ///< "timeSecLimit"
    int equipMakeId = 0;                  ///< "equipMakeId"
    int resourceId = 0;                   ///< making item "resourceId"
    int64_t resourceNum = 0;              ///< making item "resourceNum"
    int64_t makeTime = 0;                 ///< making item "comsumeTimeSec"
    std::vector<int> materialSeriesIds;   ///< making item "materialSeriesId" + 1 to 6
    std::map<int, int> materialCounts;    ///< material series id to how often it is listed
    std::map<int, int> ownedMaterials;    ///< filled by the workshop; empty after construction
};
