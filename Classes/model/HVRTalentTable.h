#pragma once

#include <map>

#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "model/HVRTalentInfo.h"

// The lord's talents by talent id, which the talents' opening conditions read. The talent
// controller keeps them (its `talents`) and ends them with itself, so a controller made afresh
// finds none.
class HVRTalentTable {
public:
    HVR_SINGLETON(HVRTalentTable, shared, purgeData)

    // The player's level of a talent; 0 for a talent the table does not hold.
    int getTalentLevel(int talentId) const {
        auto it = talents.find(talentId);
        return it == talents.end() || !it->second ? 0 : it->second->curLevel;
    }

    std::map<int, HVRSafeObject<HVRTalentInfo>> talents;

private:
    HVRTalentTable() = default;
};
