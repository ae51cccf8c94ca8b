/*
 * Fills a skill from its database item and decides whether it may be learnt or linked in the tree.
 * The conditions are parsed from the database again at each question, and the points they ask for
 * are read from the live skills of the owning general, found in HVRGlobalData by its id. Changed
 * points therefore show at once, with no cached lock state to refresh.
 */
#include "model/HVRGeneralSkillInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRGeneralInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

struct Condition {
    std::string skillId;
    int level = 0;
};

// The "condition_skill" list of a skill: entries of a skill id and a level joined by ";".
std::vector<Condition> conditionsOf(const std::string& skillId) {
    std::vector<Condition> conditions;
    for (const std::string& entry : H::split(R::getString(H::dbItem(skillId), "condition_skill"), "|")) {
        std::vector<std::string> fields = H::split(entry, ";");
        if (fields.empty()) continue;
        // An entry without a level asks for 0 points, so it is met as soon as the tree holds that
        // skill.
        conditions.push_back({fields[0], fields.size() > 1 ? H::parseInt(fields[1]) : 0});
    }
    return conditions;
}

// The pointer leads into the generals map, so it must not be kept once that entry may be erased.
const HVRGeneralInfo* generalOf(const std::string& uid) {
    const auto& generals = HVRGlobalData::shared()->generals;
    auto it = generals.find(uid);
    return it == generals.end() ? nullptr : &it->second;
}

}  // namespace

HVRGeneralSkillInfo* HVRGeneralSkillInfo::create(const std::string& skillId, int points, const std::string& generalUid,
                                                 const std::string& treeId) {
    auto* skill = new HVRGeneralSkillInfo();
    return autoreleasedOrNull(skill, skill->init(skillId, points, generalUid, treeId));
}

bool HVRGeneralSkillInfo::init(const std::string& skill, int learnt, const std::string& general,
                               const std::string& tree) {
    skillId = skill;
    points = learnt;
    generalUid = general;
    treeId = tree;
    Dictionary* item = H::dbItem(skillId);
    maxPoint = R::getInt(item, "max_lv");
    skillType = R::getInt(item, "type");
    typeValue = R::getInt(item, "type_value");
    std::vector<std::string> pieces = H::split(R::getString(item, "base"), "|");
    // Read backwards: "10|20|30" is stored as 30, 20, 10. desValues keeps the database order, so
    // the same index does not mean the same entry in both. The lists are appended to, so init()
    // must run once per object.
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) baseValues.push_back(H::parseFloat(*it));
    pieces = H::split(R::getString(item, "add"), "|");
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) addValues.push_back(H::parseFloat(*it));
    pieces = H::split(R::getString(item, "para1"), "|");
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) para1Values.push_back(H::truncToInt(H::parseFloat(*it)));
    desValues = H::split(R::getString(item, "des_value"), "|");
    return true;
}

// The order of the tests decides: learnt points unlock a skill even when its general is not found.
bool HVRGeneralSkillInfo::isLocked() const {
    if (generalUid.empty()) return true;
    if (points > 0) return false;
    const HVRGeneralInfo* general = generalOf(generalUid);
    if (!general) return true;
    std::vector<Condition> conditions = conditionsOf(skillId);
    if (conditions.empty()) return false;
    for (const Condition& condition : conditions) {
        HVRGeneralSkillInfo* required = general->getSkill(treeId, condition.skillId);
        // One met condition is enough. With "A;3|B;5", 3 points in A unlock the skill even if B
        // has none; a skill missing from the tree meets nothing.
        if (required && required->points >= condition.level) return false;
    }
    return true;
}

bool HVRGeneralSkillInfo::canConnect(const std::string& otherSkillId) const {
    // The conditions are checked in this skill's own general.
    const HVRGeneralInfo* general = generalOf(generalUid);
    // An unknown general allows the link here, while isLocked() answers locked for it.
    if (!general) return true;
    for (const Condition& condition : conditionsOf(skillId)) {
        HVRGeneralSkillInfo* required = general->getSkill("50000", condition.skillId);
        if (!required) required = general->getSkill("50001", condition.skillId);
        if (!required) continue;
        // Only the condition naming the other skill can refuse. With "A;3" and 2 points in A, the
        // answer is false for A and true for B.
        if (required->points < condition.level && condition.skillId == otherSkillId) return false;
    }
    return true;
}
