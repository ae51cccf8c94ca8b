#pragma once

#include <map>
#include <string>

#include "Engine.h"
#include "Ext/HVREffectShares.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "model/HVRSkillCDInfo.h"
#include "model/HVRSkillCoolDowns.h"

class HVRGeneralInfo;

// The generals' skills. For now it builds the skill trees of a general from the game database and
// keeps the skill cool-downs (the data layer's HVRSkillCoolDowns, ended with the manager); the
// general screens come with their feature.
class HVRGeneralManager : public engine::Ref {
public:
    // Destroys the singleton; the next getInstance() starts empty.
    HVR_SINGLETON(HVRGeneralManager, getInstance, purgeData)
    ~HVRGeneralManager() override {
        HVREffectShares::detach(HVREffectShares::kGeneralSkills, &skillEffectValues);
        HVRSkillCoolDowns::purgeData();
    }

    // Fills the general's tree `treeId` from the tree's database item (HVRGeneralInfo::addAbilityTree).
    void addGeneralAbility(HVRGeneralInfo& general, const std::string& treeId);
    // A general the player gained: built from its server dictionary into the game data's generals
    // under its "uuid" (replacing one held there) and counted under its "generalId".
    void addGeneral(const engine::Dictionary* dict);

    // The skill cool-downs by skill id (HVRGeneralInfo::parseCDTime rebuilds it).
    std::map<std::string, HVRSafeObject<HVRSkillCDInfo>>& skillCDs;

    // Drops every general of the game data.
    void clearGenerals();
    // Rebuilds the effect values of the generals' learnt skills (their rules come with the
    // generals; until then the table keeps what is set in it).
    void resetGeneralSkillEffectValue() { ++m_skillEffectResets; }
    int skillEffectResets() const { return m_skillEffectResets; }
    // The generals' skill bonus of an effect number; 0 when none.
    float getValueByEffect(int effect) const {
        auto it = skillEffectValues.find(effect);
        return it == skillEffectValues.end() ? 0.f : it->second;
    }
    std::map<int, float> skillEffectValues;  ///< effect number to the skills' summed value
    // The numbered general places: place number to a general uid, empty for a free place. Their
    // numbering comes with the generals; the march line-up frees the places of generals it sends.
    std::map<int, std::string> generalPlaces;
    // The skill points the general has spent over all its trees.
    int getTotalUsedSkillPoint(const HVRGeneralInfo& general) const;

private:
    HVRGeneralManager() : skillCDs(HVRSkillCoolDowns::shared()->table) {
        HVREffectShares::attach(HVREffectShares::kGeneralSkills, &skillEffectValues);
    }
    int m_skillEffectResets = 0;  ///< calls of resetGeneralSkillEffectValue
};
