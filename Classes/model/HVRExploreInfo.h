#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// A monster-attack camp as the player knows it: the monster-search results there
// (HVRMonsterSearchResultInfo) and the camp's order, times and fill mark from its detail.
class HVRExploreInfo : public engine::Ref {
public:
    static HVRExploreInfo* create() {
        auto* info = new HVRExploreInfo();
        info->autorelease();
        return info;
    }
    HVRExploreInfo() : results(engine::Array::create()) {}

    HVRSafeObject<engine::Array> results;  ///< HVRMonsterSearchResultInfo, in arrival order
    std::string order;                     ///< "order" of the detail
    int startTime = 0;                     ///< "st" / 1000, seconds
    int endTime = 0;                       ///< "et" / 1000, seconds
    bool filled = false;                   ///< the detail's "erp" was read
};
