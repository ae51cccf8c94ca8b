#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "model/HVRAttributeInfo.h"
#include "model/HVRSkillCDInfo.h"
#include "model/HVRSkillCoolDowns.h"

class HVRGeneralInfo;

// The player's generals beyond their records (which the game data holds): the skill trees and
// the lord's skill points, the summed values of learnt skills (read by every effect total), the
// skill cool-downs (the data layer's HVRSkillCoolDowns, ended with the manager), the on-duty
// places, the lord attribute definitions of "lordDetails", the new-skill marks and a few picture
// look-ups. It sends "skill.save" and "general.fire". The lord is the first general in uuid
// order. Main thread only; notifications are posted before an operation returns.
class HVRGeneralManager : public engine::Ref {
public:
    // Destroys the singleton; the next getInstance() starts empty and reads "lordDetails" again.
    HVR_SINGLETON(HVRGeneralManager, getInstance, purgeData)
    ~HVRGeneralManager() override;

    // --- skill points (the total does not depend on the general) ---
    // "endowment" of the database item 100100 + the lord's level ("levelUp" of the login's
    // "lord"); 0 without the item.
    int getTotalSkillPoint(const HVRGeneralInfo& general) const;
    // The levels of every skill of every tree of the general.
    int getTotalUsedSkillPoint(const HVRGeneralInfo& general) const;
    // Total minus used; negative when more is learnt than the level gives.
    int getTotalFreeSkillPoint(const HVRGeneralInfo& general) const;
    // The levels of one tree; 0 for a tree the general lacks.
    int getTotalAbilitySkillPoint(const HVRGeneralInfo& general, const std::string& treeId) const;

    // --- effect values ---
    // Rebuilds the skills' effect values: for every learnt skill of type 0 of every general, each
    // effect of its "para1" list gets base + (level - 1) x add (divided by 100 when "type_value"
    // is 0); a skill whose three lists are missing or differ in length gives nothing.
    void resetGeneralSkillEffectValue();
    // A skill effect's value; 0 while the player's own leader record has a state above 1.
    float getValueByEffect(int effect) const;
    std::map<int, float> skillEffectValues;  ///< effect number to the skills' summed value

    // --- trees ---
    // Builds the tree's skills from its database item into the general (HVRGeneralInfo::addAbilityTree).
    void addGeneralAbility(HVRGeneralInfo& general, const std::string& treeId);
    // Drops the tree's skills and every mention of it in the general's tree list.
    void removeGeneralAbility(HVRGeneralInfo& general, const std::string& treeId);
    // The abilities offered to the general: the "|"-separated ids.
    void resetGeneralAbility(HVRGeneralInfo& general, const std::string& ids);
    // Sets a skill's level and posts "generalSkillUpdate"; nothing for a missing tree or skill.
    void updateGeneralSkill(HVRGeneralInfo& general, const std::string& treeId, const std::string& skillId, int level);
    // Abilities open to the general: the most its colour allows ("hero_ability"), at most as many
    // as "ability_lv" opens by its level.
    int getTotalOpenedAbility(const HVRGeneralInfo& general) const;
    // The next level that opens an ability: -1 at the colour's maximum; INT_MAX when none is set.
    int getNextAbilityOpenLevel(const HVRGeneralInfo& general) const;
    // The most abilities of colour 0.
    int getGeneralAbilityNum() const;

    // --- saving the lord's skills ---
    // Sends the lord's whole tree (every skill above level 0) with "skill.save", rolled back on
    // an error; the effect values are rebuilt first. Nothing without the lord or the tree.
    void saveSkill(const std::string& treeId, const std::string& skillId);
    // The lord's skill one level lower (not below 0) and the effect values rebuilt.
    void saveSkillFail(const std::string& treeId, const std::string& skillId);

    // --- generals ---
    // A general from its server dictionary (HVRGeneralInfo), added as below.
    void addGeneral(const engine::Dictionary* dict);
    // Copies the general into the game data under its uuid (replacing one held), marks its id
    // obtained, posts "generalNumChange" and rebuilds the on-duty places.
    void addGeneral(const HVRGeneralInfo& general);
    // Sends "general.fire"; the general leaves the table only when the server agrees
    // (retRemoveGeneral).
    void removeGeneralByUid(const std::string& uuid);
    // The dismissal agreed: the general leaves the table (the obtained mark stays), the places are
    // rebuilt and "generalNumChange" is posted; nothing for a uuid not held.
    void retRemoveGeneral(const std::string& uuid);
    bool isAlreadyGetGeneral(const std::string& generalId) const;
    // Generals of that id at position 0.
    int getGeneralNumById(const std::string& generalId) const;
    // "hero_number" k2 + the positions bought + "para2" of the highest building of type 401000.
    int getTotalOpenGeneralPosition() const;
    bool isGeneralFull() const;
    // Drops every general of the game data.
    void clearGenerals();

    // The on-duty places: place number (from 1) to a general uuid, empty for a free place; the
    // generals of status 1 in uuid order, then free places up to 3. Rebuilt on every change of
    // the generals; the march line-up frees the places of generals it sends.
    std::map<int, std::string> generalPlaces;
    void rebuildGeneralPlaces();

    // --- new-marks (stored, flushed at once) ---
    bool isSkillClick(const std::string& generalUuid, const std::string& skillId) const;
    void saveSkillClick(const std::string& generalUuid, const std::string& skillId);
    // The highest level whose new-ability mark was seen is at least `level`.
    bool isAbilityLevelClick(const std::string& generalId, int level) const;
    // Stores the level when it is higher than the one stored.
    void saveAbilityLevelClick(const std::string& generalId, int level);

    // --- display look-ups ---
    // The level as a number below "player_max" k2, else the text "102183".
    std::string getGeneralLevelStr(int level) const;
    // The bust sheet of a general: its "icon"'s last three digits v give (v - 1) / 4 + 1.
    int getBustPlistIndex(const std::string& generalId) const;
    // "arm" + the "arm" of the general's "arms" item + "_icon.png".
    std::string getGeneralArmyIcon(const std::string& generalId) const;
    // The frame of a skill by the first tree listing it: red "50000", blue "50001", green
    // "50002"; red for none.
    std::string getBgBySkill(const std::string& skillId) const;

    // --- cool-downs ---
    // The skill cool-downs by skill id (HVRGeneralInfo::parseCDTime rebuilds it).
    std::map<std::string, HVRSafeObject<HVRSkillCDInfo>>& skillCDs;
    // Seconds until the skill's cool-down ends (negative once it has); 0 without one or with an end of 0.
    double getSkillCDLeft(const std::string& skillId) const;
    // Seconds left of the protection skill "612000": its end minus now, 0 when over or missing.
    int getProtectTime() const;

    // --- the lord attribute definitions of "lordDetails" ---
    std::map<int, HVRSafeObject<HVRAttributeInfo>> attributeInfos;  ///< by attribute id
    // Area to its attribute ids, each list sorted by the attributes' "type".
    std::map<int, std::vector<int>> attributeSort;
    void initSortAttribute();

private:
    HVRGeneralManager();
    // The skill share for HVREffectShares.
    static float effectShare(int effect);
};
