#pragma once

// Notifications of the generals, the lord's talents and the hero equipment.
namespace notice {

// A general was added or dismissed.
constexpr char kGeneralNumChange[] = "generalNumChange";
// A skill's level was set.
constexpr char kGeneralSkillUpdate[] = "generalSkillUpdate";
// "skill.save" was accepted; object: the skill id (text).
constexpr char kSaveSkillSuccess[] = "saveSkillSuccess";
// "skill.save" was refused and the skill lowered again; object: the skill id (text).
constexpr char kSaveSkillFail[] = "saveSkillFAIL";
// A skill's level changed in the skill dialog and reached its maximum; object: the skill id (text).
constexpr char kGeneralUnlockSkillUpdate[] = "generalUnlockSkillUpdate";
// The skills' effect values were rebuilt after a reset.
constexpr char kSkillResetEffect[] = "Skill_Reset_Effect";
// An ability offered to a general was drawn again.
constexpr char kGeneralAbilityReset[] = "generalAbilityReset";
// A talent's level changed; object: the talent id (integer), none after a reset.
constexpr char kTalentStatusChange[] = "talentStatusChange";
// A piece was broken down; object: item id and gain (texts) alternating.
constexpr char kEquipBreak[] = "msg_equip_break";
// Every piece of a quality was broken down; object as for kEquipBreak.
constexpr char kEquipBreakAll[] = "msg_equip_break_all";
// Forge material counts changed.
constexpr char kMaterialInfoUpdate[] = "msg_materal_info_update";
// A skill of the skill strip was tapped; object: its skill id (text).
constexpr char kSkillClick[] = "on_skill_click";
// The skill dialog closed its detail panel.
constexpr char kDragingChangeClick[] = "draging_change_click";

}  // namespace notice
