#pragma once

#include <string>
#include <vector>

#include "Engine.h"

// One skill of one skill tree of one general: the points learnt and its definition from the game
// database.
class HVRGeneralSkillInfo : public engine::Ref {
public:
    // Builds the skill and reads its database item; autoreleased.
    static HVRGeneralSkillInfo* create(const std::string& skillId, int points, const std::string& generalUid,
                                       const std::string& treeId);

    int getTotalSkillPoint() const { return points; }
    int getUpgradeSkillPointNeed() const { return 1; }
    int getUpgradeSkillMaxPoint() const { return maxPoint; }

    // Locked while none of the skills of its "condition_skill" list (entries "skill;level" joined
    // by "|") is learnt far enough in its general's same tree; never locked once learnt or without
    // conditions; always locked without a general or for a general the game data does not hold.
    bool isLocked() const;
    // False when the condition on `otherSkillId` of this skill's "condition_skill" list is not yet
    // met in this skill's general (looked up in the trees "50000", then "50001"); true otherwise.
    bool canConnect(const std::string& otherSkillId) const;

    std::string skillId;             ///< database id
    int points = 0;                  ///< points learnt
    std::string generalUid;          ///< the general the skill belongs to
    std::string treeId;              ///< "50000", "50001" or "50002"
    int maxPoint = 0;                ///< "max_lv"
    int skillType = 0;               ///< "type"
    int typeValue = 0;               ///< "type_value"
    std::vector<float> baseValues;   ///< "base" split at "|", last value first
    std::vector<float> addValues;    ///< "add" split at "|", last value first
    std::vector<int> para1Values;    ///< "para1" split at "|", truncated, last value first
    std::vector<std::string> desValues;  ///< "des_value" split at "|", in order
    int row = 0;                     ///< its place in the tree: the tree's "position" entry, first number
    int column = 0;                  ///< the same entry's second number
    std::vector<std::string> relations;  ///< the skills it leads to: the tree's "relation" entry

private:
    HVRGeneralSkillInfo() = default;
    bool init(const std::string& skill, int learnt, const std::string& general, const std::string& tree);
};
