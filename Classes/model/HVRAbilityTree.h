#pragma once

#include <string>

#include "model/HVRGeneralInfo.h"

// The skills of a tree as its database item lays them out, each at 0 points for the general of
// that uuid (none for an empty uuid): what HVRGeneralInfo::addAbilityTree files and what a tree
// the general lacks shows.
namespace HVRAbilityTree {

// One skill per entry of the item's "skill" list ("|"-separated) placed by the "position" entry of
// the same index ("row;column"; a skill without both numbers is not built) and leading to the
// skills of the "relation" entry of that index (";"-separated). Empty for an item without skills.
HVRGeneralInfo::SkillTree build(const std::string& treeId, const std::string& generalUid);

}  // namespace HVRAbilityTree
