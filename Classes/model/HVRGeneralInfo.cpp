/*
 * Builds generals from server dictionaries or from the game database and answers questions about
 * their skills. Both ways end in addAbilityTree(), which has HVRAbilityTree::build() create the
 * skills with 0 points; the server constructor then writes the learnt points into them. The
 * queries search the resulting map of trees. Cool-downs are kept apart, in one table shared by
 * every general, which parseCDTime() refills.
 */
#include "model/HVRGeneralInfo.h"

#include <cmath>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRXMLParser.h"
#include "controller/HVRLocalController.h"
#include "model/HVRAbilityTree.h"
#include "model/HVRDictReader.h"
#include "model/HVRGeneralSkillInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRSkillCDInfo.h"
#include "model/HVRSkillCoolDowns.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

// The order matters: checkHaveStudy() takes the first tree that holds a skill,
// getAbilityBySkillId() the last.
const char* const kTrees[] = {"50000", "50001", "50002"};

// The integer part of a product of floats, clamped to int.
int truncatedProduct(double a, double b) {
    double value = a * b;
    // Without this test NaN would become the largest int, because fmin returns its other argument
    // when one is NaN.
    if (std::isnan(value)) return 0;
    // The product is bounded to 9.0e18 on both sides first, since converting a double outside the
    // int64_t range is undefined. 12.9 gives 12 and -12.9 gives -12.
    return H::clampInt(static_cast<int64_t>(std::fmax(std::fmin(value, 9.0e18), -9.0e18)));
}

}  // namespace

HVRGeneralInfo* HVRGeneralInfo::create(const Dictionary* dict) {
    auto* general = new HVRGeneralInfo(dict);
    general->autorelease();
    return general;
}

HVRGeneralInfo::HVRGeneralInfo(const Dictionary* d)
    : uuid(R::getString(d, "uuid")),
      generalId(R::getString(d, "generalId")),
      level(R::getInt(d, "level")),
      attack(R::getInt(d, "att")),
      defence(R::getInt(d, "defence")),
      hp(R::getInt(d, "hp")),
      maxForces(R::getInt(d, "maxForces")),
      exp(R::getInt(d, "exp")),
      maxExp(R::getInt(d, "maxExp")),
      pos(R::getInt(d, "pos")),
      status(R::getInt(d, "status")),
      num(R::getInt(d, "num")),
      rank(R::getInt(d, "rank")) {
    // The trees must exist before the "ability" array is read, because points are written only
    // into skills already built. The uuid is set by then, so each skill knows its general.
    for (const char* tree : kTrees) addAbilityTree(tree);
    auto* abilities = d ? dynamic_cast<Array*>(d->objectForKey("ability")) : nullptr;
    if (!abilities) return;
    for (Ref* element : *abilities) {
        auto* entry = dynamic_cast<Dictionary*>(element);
        // An element that is no dictionary ends the reading; what earlier entries set stays.
        if (!entry) break;
        if (R::has(entry, "ids")) {
            abilityIds = H::split(R::getString(entry, "ids"), "|");
            continue;
        }
        // An entry for a tree that was not built is skipped, and so are keys that name no skill of
        // the tree.
        auto tree = skillTrees.find(R::getString(entry, "id"));
        if (tree == skillTrees.end()) continue;
        for (const Dictionary::Entry& value : *entry) {
            if (value.first == "id") continue;
            auto skill = tree->second.find(value.first);
            if (skill != tree->second.end()) skill->second->points = R::toInt(value.second);
        }
    }
}

void HVRGeneralInfo::updateGeneralData(const Dictionary* d, bool) {
    struct Field {
        const char* key;
        int HVRGeneralInfo::*member;
    };
    static const Field kFields[] = {{"maxForces", &HVRGeneralInfo::maxForces}, {"level", &HVRGeneralInfo::level},
                                    {"exp", &HVRGeneralInfo::exp},             {"maxExp", &HVRGeneralInfo::maxExp},
                                    {"att", &HVRGeneralInfo::attack},          {"defence", &HVRGeneralInfo::defence},
                                    {"status", &HVRGeneralInfo::status},       {"hp", &HVRGeneralInfo::hp},
                                    {"color", &HVRGeneralInfo::color},         {"rank", &HVRGeneralInfo::rank}};
    // The text is tested rather than the number, so a sent "0" is stored while a missing key
    // leaves the member alone.
    for (const Field& field : kFields)
        if (!R::getString(d, field.key).empty()) this->*field.member = R::getInt(d, field.key);
}

// The id is stored first because getName() at the end looks the name up by it. On a general
// without a uuid the skills built here carry an empty general id, so their isLocked() gives true.
void HVRGeneralInfo::setXMLGeneralInfo(const std::string& id) {
    generalId = id;
    HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
    Dictionary* item = database ? dynamic_cast<Dictionary*>(database->getGroupByKey("general")->objectForKey(id)) : nullptr;
    color = R::getInt(item, "color");
    level = 1;
    hp = R::getInt(item, "captain");
    const HVRGeneralConfig& config = HVRGlobalData::shared()->generalConfig;
    // Needs generalConfig to be parsed already, as the base is 0 before. With attackBase 4 and a
    // database "attack" of 2.5 the result is (1 + 4) * 2.5 = 12.5, stored as 12.
    attack = truncatedProduct(level + static_cast<double>(config.attackBase), R::getFloat(item, "attack"));
    defence = truncatedProduct(level + static_cast<double>(config.defenceBase), R::getFloat(item, "defense"));
    open = R::getInt(item, "open");
    std::vector<std::string> cost = H::split(R::getString(item, "cost"), ";");
    // "2;500" gives type 2 and value 500. Any other number of parts leaves both members as they
    // were.
    if (cost.size() == 2) {
        costType = H::parseInt(cost[0]);
        costValue = H::parseInt(cost[1]);
    }
    ability = R::getString(item, "ability");
    addAbilityTree(ability);
    exp = 0;
    maxExp = 25;
    name = getName();
}

// Returns a fresh tree and touches no general; addAbilityTree() merges it into the general's own.
HVRGeneralInfo::SkillTree HVRAbilityTree::build(const std::string& treeId, const std::string& generalUid) {
    // The three lists are matched by index, so empty entries are kept in place.
    const Dictionary* item = H::dbItem(treeId);
    const std::vector<std::string> skills = H::splitKeepingEmpty(R::getString(item, "skill"), "|");
    const std::vector<std::string> positions = H::splitKeepingEmpty(R::getString(item, "position"), "|");
    const std::vector<std::string> relations = H::splitKeepingEmpty(R::getString(item, "relation"), "|");
    HVRGeneralInfo::SkillTree tree;
    for (size_t i = 0; i < skills.size(); ++i) {
        // Skipping still advances the index, so later skills keep their own position and relation.
        if (skills[i].empty()) continue;
        // A place short of a number is not built.
        const std::vector<std::string> place =
            i < positions.size() ? H::split(positions[i], ";") : std::vector<std::string>();
        if (place.size() < 2 || !R::isDecimalText(place[0]) || !R::isDecimalText(place[1])) continue;
        HVRGeneralSkillInfo* skill = HVRGeneralSkillInfo::create(skills[i], 0, generalUid, treeId);
        skill->row = H::parseInt(place[0]);
        skill->column = H::parseInt(place[1]);
        // A missing relation entry only leaves the list empty, whereas a missing position drops
        // the skill.
        if (i < relations.size()) skill->relations = H::split(relations[i], ";");
        // The holder in the map keeps the autoreleased skill alive. An id listed twice ends up
        // with the later place.
        tree[skills[i]] = skill;
    }
    return tree;
}

void HVRGeneralInfo::addAbilityTree(const std::string& treeId) {
    // This test comes before skillTrees[treeId], which would otherwise create an empty tree that
    // getUsePoint() and getSkill() would then find.
    if (H::splitKeepingEmpty(R::getString(H::dbItem(treeId), "skill"), "|").empty()) return;
    SkillTree& tree = skillTrees[treeId];
    for (auto& entry : HVRAbilityTree::build(treeId, uuid)) tree[entry.first] = entry.second;
    treeList.push_back(treeId);
    // The constructor comes through here too, so a general built from server data posts once per
    // tree with skills, before its learnt points are applied.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGeneralAbilityChoose);
}

std::string HVRGeneralInfo::getName() const { return HVRCommonUtils::getNameById(generalId); }

std::string HVRGeneralInfo::getDesc() const { return H::text(HVRCommonUtils::getPropById(generalId, "description")); }

std::string HVRGeneralInfo::getCostName(int type) {
    if (type < 0 || type > 5) return "";
    // The text ids are consecutive, so type 2 reads text "108641".
    return H::text(std::to_string(108639 + type));
}

int HVRGeneralInfo::getAbilityIndex(const std::string& abilityId) const {
    if (abilityId.empty()) return static_cast<int>(abilityIds.size());
    for (size_t i = 0; i < abilityIds.size(); ++i)
        if (abilityIds[i] == abilityId) return static_cast<int>(i);
    // Absent gives the same result as the first position, so a caller cannot tell the two apart.
    return 0;
}

int HVRGeneralInfo::getUsePoint(const std::string& treeId) const {
    auto tree = skillTrees.find(treeId);
    if (tree == skillTrees.end()) return 0;
    int64_t sum = 0;
    // The sum is kept in 64 bits and clamped at the end, so large point values cannot overflow an
    // int.
    for (const auto& skill : tree->second) sum += skill.second->points;
    return H::clampInt(sum);
}

HVRGeneralSkillInfo* HVRGeneralInfo::getSkill(const std::string& treeId, const std::string& skillId) const {
    auto tree = skillTrees.find(treeId);
    if (tree == skillTrees.end()) return nullptr;
    auto skill = tree->second.find(skillId);
    return skill == tree->second.end() ? nullptr : skill->second.get();
}

bool HVRGeneralInfo::checkHaveStudy(const std::string& skillId) const {
    for (const char* tree : kTrees)
        if (HVRGeneralSkillInfo* skill = getSkill(tree, skillId)) return skill->points >= 1;
    return false;
}

std::string HVRGeneralInfo::getAbilityBySkillId(const std::string& skillId) const {
    std::string found = kTrees[0];
    // The loop goes on after a hit: a skill held by "50000" and "50002" gives "50002".
    for (const char* tree : kTrees)
        if (getSkill(tree, skillId)) found = tree;
    return found;
}

void HVRGeneralInfo::parseCDTime(const Dictionary* d) {
    // The holders release the replaced and the dropped records.
    auto& table = HVRSkillCoolDowns::shared()->table;
    // Cleared before the data is looked at, so null data or a missing "skill" array also drops the
    // old cool-downs.
    table.clear();
    auto* skills = d ? dynamic_cast<Array*>(d->objectForKey("skill")) : nullptr;
    if (!skills) return;
    for (Ref* element : *skills) {
        auto* entry = dynamic_cast<Dictionary*>(element);
        if (!entry) continue;
        HVRSkillCDInfo* record = HVRSkillCDInfo::create();
        record->parse(entry);
        // The table's holder keeps the autoreleased record. When a skill id comes twice, the later
        // record stays.
        table[R::getString(entry, "skillId")] = record;
    }
}
