#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRGeneralSkillInfo.h"

// One general (the lord's hero): level, combat values, experience and the three skill trees
// "50000", "50001" and "50002" built from the game database. Copies share the skill records.
class HVRGeneralInfo : public engine::Ref {
public:
    // Skill id to skill.
    using SkillTree = std::map<std::string, HVRSafeObject<HVRGeneralSkillInfo>>;

    // A general built from a server dictionary, autoreleased.
    static HVRGeneralInfo* create(const engine::Dictionary* dict);

    HVRGeneralInfo() = default;
    // Reads every key (a missing one gives 0 or empty), builds the three skill trees and applies
    // the "ability" array: an entry with "ids" gives the ability ids, any other names a tree in
    // "id" and sets the points of that tree's skills from its other keys.
    explicit HVRGeneralInfo(const engine::Dictionary* dict);

    // Replaces each of "maxForces", "level", "exp", "maxExp", "att", "defence", "status", "hp",
    // "color", "rank" whose text is not empty. The flag is not used.
    void updateGeneralData(const engine::Dictionary* dict, bool flag = false);
    // Fills a general the player does not own yet from its database item (group "general").
    void setXMLGeneralInfo(const std::string& id);
    // Fills the tree `treeId` from the tree's database item: one skill of 0 points per entry of
    // its "skill" list ("|"-separated), replacing skills held under the same ids, placed by the
    // "position" entry of the same index ("row;column"; a skill without both numbers is not built)
    // and leading to the skills of the "relation" entry of that index (";"-separated; empty
    // entries keep their index). Appends the tree to `treeList` and posts "generalAbilityChoose".
    // A tree without skills changes nothing and posts nothing.
    void addAbilityTree(const std::string& treeId);

    // The shown name and the description text of `generalId`.
    std::string getName() const;
    std::string getDesc() const;
    // The name of a cost type 0 to 5 (texts "108639" to "108644"); empty for any other.
    static std::string getCostName(int type);
    int getPower() const { return power; }

    // The position of the ability id in `abilityIds`; their number for an empty id; 0 when absent.
    int getAbilityIndex(const std::string& abilityId) const;
    // The points learnt in a tree; 0 for a missing tree.
    int getUsePoint(const std::string& treeId) const;
    // The skill of a tree; null when either is missing.
    HVRGeneralSkillInfo* getSkill(const std::string& treeId, const std::string& skillId) const;
    // True when the first of the trees "50000", "50001", "50002" holding the skill has it learnt.
    bool checkHaveStudy(const std::string& skillId) const;
    // The tree of a skill: the last of "50000", "50001", "50002" that holds it; "50000" for none.
    std::string getAbilityBySkillId(const std::string& skillId) const;

    // Rebuilds the cool-down table (HVRSkillCoolDowns, the general manager's `skillCDs`) from the
    // "skill" array of the data; a "skill" that is no array leaves it empty.
    static void parseCDTime(const engine::Dictionary* dict);

    std::string uuid;       ///< "uuid": the player's instance
    std::string generalId;  ///< "generalId": database id
    int level = 0;          ///< "level"
    int attack = 0;         ///< "att"
    int defence = 0;        ///< "defence"
    int hp = 0;             ///< "hp"
    int maxForces = 0;      ///< "maxForces": troops the general can lead
    int exp = 0;            ///< "exp"
    int maxExp = 0;         ///< "maxExp"
    int pos = 0;            ///< "pos"
    int status = 0;         ///< "status"
    int power = 0;          ///< the general's power (the order in which returned generals take free places)
    bool defending = false; ///< on the wall line-up
    int open = 0;           ///< database "open"
    int color = 0;          ///< quality colour; 0 from the server constructor
    int num = 0;            ///< "num"
    int rank = 0;           ///< "rank"
    int costType = 0;       ///< database "cost", first of two ";"-separated numbers
    int costValue = 0;      ///< database "cost", second number
    std::string ability;    ///< database "ability": the tree the general starts with
    std::string name;       ///< the shown name (setXMLGeneralInfo)
    std::vector<std::string> abilityIds;     ///< server "ability" entry "ids" split at "|"
    std::map<std::string, SkillTree> skillTrees;  ///< tree id to its skills
    std::vector<std::string> treeList;            ///< the tree ids in the order they were added
};
