#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"

// The rewards of a monster's database item ("reward", ids separated by ","): up to four names
// and icons at most 108 points large in the slots, then the chest "MonsterAttack_4.png" over the
// fourth slot, named by text 105849.
namespace HVRMonsterRewardStrip {

constexpr int kSlots = 4;
void fill(const std::string& monsterId, const HVRSafeObject<HVRLabel> (&names)[kSlots],
          const HVRSafeObject<engine::Node> (&pictures)[kSlots]);
// The frame "icon_body" + ".png" of the monster, "rm_bust.png" when that frame is missing.
std::string bodyPictureOf(const std::string& monsterId);

}  // namespace HVRMonsterRewardStrip
