#pragma once

#include <map>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "model/HVRAllianceScienceInfo.h"

// The sciences of the player's alliance: the database group "alliancescience" (entries with "hide"
// 0) with the alliance's states, and the values they add to the effects while the player is in an
// alliance. The alliance records hand their states and pushes here; the science controller
// researches and donates with them (its `allianceSciences`, `floors` and `effectMap`) and ends
// them with itself, so a controller made afresh finds them as the database lists them.
class HVRAllianceSciences {
public:
    // The first use reads the database group.
    HVR_SINGLETON(HVRAllianceSciences, shared, purgeData)

    // The alliance's science states: each dictionary naming a known "scienceId" is applied; then
    // the effects are summed again from every science, so a second list replaces the sums. A
    // null array changes nothing.
    void applyStates(engine::Array* states);
    // After leaving the alliance: no alliance effects, every science back to level 0 without
    // donation options.
    void leaveAlliance();
    // The science of an id; null when the database lists none.
    HVRAllianceScienceInfo* find(int scienceId) const;

    std::map<int, HVRSafeObject<HVRAllianceScienceInfo>> sciences;  ///< by science id
    std::map<int, std::vector<int>> floors;  ///< science ids by "floor"
    std::map<int, float> effects;            ///< effect number to the sciences' summed value

private:
    HVRAllianceSciences();
    // The effects summed again from every science's "para1" and "para2".
    void sumEffects();
};
