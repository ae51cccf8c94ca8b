#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "model/HVREquipmentPartsInfo.h"

// A piece of the lord's equipment workshop with its recipe (the database item "equipMakeId").
class HVREquipmentInfo : public HVREquipmentPartsInfo {
public:
    static constexpr int kMaxMaterials = 6;

    // A null item gives the empty definition.
    explicit HVREquipmentInfo(const engine::Dictionary* item = nullptr);

    // Reads the recipe: fuel, amount, time and up to six material series; a recipe id without
    // database item changes nothing.
    void parseCost(int makeId);

    int suitId = 0;                       ///< "suitId"; 0 or below: none
    int position = 0;                     ///< "position": the site kind
    int isCore = 0;                       ///< "isCore": 0 level-bound, 1 time-limited
    int heroLevelLimit = 0;               ///< "heroLevelLimit"
    int64_t timeSecLimit = 0;             ///< "timeSecLimit"
    int equipMakeId = 0;                  ///< "equipMakeId"
    int resourceId = 0;                   ///< recipe "resourceId": the fuel item
    int64_t resourceNum = 0;              ///< recipe "resourceNum"
    int64_t comsumeTimeSec = 0;           ///< recipe "comsumeTimeSec"
    std::vector<int> materialSeriesIds;   ///< recipe "materialSeriesId" + 1 to 6, in slot order
    std::map<int, int> materialCounts;    ///< material series id to the slots that take it
    int socketCount = 0;                  ///< "socketCount": the open sockets (0 to 4)
    bool canMake = false;                 ///< set by the workshop's checkEquipCanCrt
};
