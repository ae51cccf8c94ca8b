#pragma once

#include <map>
#include <string>

#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "model/HVRSkillCDInfo.h"

// The skill cool-downs by skill id, as HVRGeneralInfo::parseCDTime rebuilds them. The general
// manager keeps them (its `skillCDs`) and ends them with itself, so a manager made afresh finds
// none.
class HVRSkillCoolDowns {
public:
    HVR_SINGLETON(HVRSkillCoolDowns, shared, purgeData)

    std::map<std::string, HVRSafeObject<HVRSkillCDInfo>> table;

private:
    HVRSkillCoolDowns() = default;
};
