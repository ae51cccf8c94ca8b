#pragma once

#include <map>
#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRSkillCDInfo.h"

class HVRGeneralInfo;

// The generals' skills. For now it builds the skill trees of a general from the game database and
// keeps the skill cool-downs; the general screens come with their feature.
class HVRGeneralManager : public engine::Ref {
public:
    static HVRGeneralManager* getInstance();
    // Destroys the singleton; the next getInstance() starts empty.
    static void purgeData();

    // Fills the general's tree `treeId` from the tree's database item: one skill of 0 points per
    // entry of its "skill" list ("|"-separated), replacing skills held under the same ids; posts
    // "generalAbilityChoose". A tree without skills changes nothing and posts nothing.
    void addGeneralAbility(HVRGeneralInfo& general, const std::string& treeId);

    // The skill cool-downs by skill id (HVRGeneralInfo::parseCDTime rebuilds it).
    std::map<std::string, HVRSafeObject<HVRSkillCDInfo>> skillCDs;

private:
    HVRGeneralManager() = default;
};
