/*
 * Derives skill points, effect values, on-duty places and display strings from general records
 * that live in HVRGlobalData, not here. Effect values take two steps: resetGeneralSkillEffectValue
 * sums them into a map and getValueByEffect reads that map, so a changed level counts only after a
 * reset. Saving the lord's skill rebuilds the map before the command goes out; a failed save takes
 * one level back and rebuilds again. Adding, dismissing or clearing generals changes the shared
 * table, then builds the places from it. The constructor attaches the effect share and the
 * destructor detaches it, so the two must stay paired.
 */
#include "controller/HVRGeneralManager.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <tuple>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVREffectShares.h"
#include "Ext/HVRHeroNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRXMLParser.h"
#include "command/GeneralCommands.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRLocalController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGeneralInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

// Runs parallel to kTreeFrames: the tree at index i has the frame at index i. getBgBySkill walks
// both with a fixed count of three, so a new tree needs changes in all three spots.
const char* const kTrees[] = {"50000", "50001", "50002"};
const char* const kTreeFrames[] = {"UI_Skill_icon_frame_red.png", "UI_Skill_icon_frame_blue.png",
                                   "UI_Skill_icon_frame_green.png"};
constexpr int kPointsItemBase = 100100;
// A minimum, not a cap: with four generals of status 1 the map holds four places.
constexpr int kFreePlaces = 3;
constexpr int kPositionBuildingType = 401000;
constexpr char kProtectionSkill[] = "612000";

void post(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

// A database attribute's text without a copy; empty for a missing one or one that is no text.
const std::string& textOf(const Dictionary* item, const char* key) {
    // Static so that a reference can be returned even when there is no text; a local string would
    // be gone by then.
    static const std::string kNone;
    auto* text = item ? dynamic_cast<const String*>(item->objectForKey(key)) : nullptr;
    return text ? text->getString() : kNone;
}

// Where each piece of a "|"-list starts, the empty pieces left out as HVRRecordHelpers::split
// leaves them out.
void pieceStarts(const std::string& text, std::vector<const char*>& starts) {
    // Clearing keeps the vector's capacity, which is what makes reuse from skill to skill cheap.
    starts.clear();
    // The stored pointers lead into this string's own buffer, so they hold only while the text
    // lives unchanged.
    const char* at = text.c_str();
    const char* end = at + text.size();
    while (at < end) {
        const char* bar = static_cast<const char*>(std::memchr(at, '|', static_cast<size_t>(end - at)));
        if (!bar) bar = end;
        // An empty piece has its bar right at its start: "5||12" gives the starts of 5 and 12
        // only.
        if (bar > at) starts.push_back(at);
        at = bar + 1;
    }
}

// The leading integer of a piece, which ends at its "|" (HVRRecordHelpers::parseInt of the piece).
int leadingInt(const char* piece) { return H::clampInt(std::strtoll(piece, nullptr, 10)); }

// The result can be null, so both saving methods test it before use.
HVRGeneralInfo* lord() { return HVRGlobalData::shared()->lordGeneral(); }

}  // namespace

// skillCDs is a reference to the shared table, not a copy: what is written there is seen here at
// once, and it has to be bound in the initializer list.
HVRGeneralManager::HVRGeneralManager() : skillCDs(HVRSkillCoolDowns::shared()->table) {
    // A static function is attached, with no object beside it, so effectShare has to look the
    // manager up itself.
    HVREffectShares::attach(HVREffectShares::kGeneralSkills, &effectShare);
    // Without a database both attribute maps stay empty, and the sort below ends at its first
    // look-up.
    if (HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager()) {
        for (const Dictionary::Entry& entry : *database->getGroupByKey("lordDetails")) {
            auto* item = dynamic_cast<Dictionary*>(entry.second);
            if (!item) continue;
            HVRAttributeInfo* attribute = HVRAttributeInfo::create(item);
            attributeInfos[attribute->id] = attribute;
            attributeSort[attribute->area].push_back(attribute->id);
        }
    }
    initSortAttribute();
}

HVRGeneralManager::~HVRGeneralManager() {
    HVREffectShares::detach(HVREffectShares::kGeneralSkills, &effectShare);
    // Ends the table that skillCDs refers to, so nothing may read skillCDs after this point.
    HVRSkillCoolDowns::purgeData();
}

float HVRGeneralManager::effectShare(int effect) {
    // existing() can give null; the share is then 0, so a total can be asked for while there is no
    // manager.
    HVRGeneralManager* manager = HVRSingleton<HVRGeneralManager>::existing();
    return manager ? manager->getValueByEffect(effect) : 0.f;
}

void HVRGeneralManager::initSortAttribute() {
    // Relies on the areas being numbered from 1 without a gap, since the first missing number ends
    // the walk.
    for (int area = 1;; ++area) {
        auto list = attributeSort.find(area);
        if (list == attributeSort.end()) break;
        // Every id in a list has its definition already, because the constructor stores the
        // definition before the id. Ids of equal type may end up in any order, as std::sort is not
        // stable.
        std::sort(list->second.begin(), list->second.end(), [this](int a, int b) {
            return attributeInfos[a]->type < attributeInfos[b]->type;
        });
    }
}

// ---------------------------------------------------------------- skill points

int HVRGeneralManager::getTotalSkillPoint(const HVRGeneralInfo&) const {
    // Widened to 64 bits before the addition so that no level can overflow it; a level of 7 gives
    // item 100107.
    const int64_t item = static_cast<int64_t>(kPointsItemBase) + HVRGlobalData::shared()->levelUpReward;
    return H::parseInt(HVRCommonUtils::getPropById(std::to_string(item), "endowment"));
}

int HVRGeneralManager::getTotalUsedSkillPoint(const HVRGeneralInfo& general) const {
    // Summed in 64 bits and clamped only at the end, so many large levels cannot wrap around to a
    // negative total.
    int64_t total = 0;
    for (const auto& tree : general.skillTrees)
        for (const auto& skill : tree.second)
            if (skill.second) total += skill.second->points;
    return H::clampInt(total);
}

int HVRGeneralManager::getTotalFreeSkillPoint(const HVRGeneralInfo& general) const {
    // For example, a total of 40 with 45 used gives -5; callers must expect a value below zero.
    return H::clampInt(static_cast<int64_t>(getTotalSkillPoint(general)) - getTotalUsedSkillPoint(general));
}

int HVRGeneralManager::getTotalAbilitySkillPoint(const HVRGeneralInfo& general, const std::string& treeId) const {
    return general.getUsePoint(treeId);
}

// ---------------------------------------------------------------- effect values

void HVRGeneralManager::resetGeneralSkillEffectValue() {
    // The values are added up with += below, so without this a second call would double them.
    skillEffectValues.clear();
    // The starts of the lists' pieces, reused from skill to skill.
    std::vector<const char*> effects, bases, adds;
    for (const auto& entry : HVRGlobalData::shared()->generals) {
        for (const auto& tree : entry.second.skillTrees) {
            for (const auto& skill : tree.second) {
                const int level = skill.second ? skill.second->points : 0;
                if (level <= 0) continue;
                const Dictionary* item = H::dbItem(skill.first);
                if (R::getInt(item, "type") != 0) continue;
                pieceStarts(textOf(item, "para1"), effects);
                pieceStarts(textOf(item, "base"), bases);
                pieceStarts(textOf(item, "add"), adds);
                // A list missing, or of another length than the others, gives nothing.
                if (effects.empty() || effects.size() != bases.size() || effects.size() != adds.size()) continue;
                const bool percent = R::getInt(item, "type_value") == 0;
                for (size_t i = 0; i < effects.size(); ++i) {
                    // With base 200, add 50 and level 3 this is 200 + 2 x 50 = 300, or 3.0 once
                    // divided as a percentage. Level 1 gives the base alone. strtoll stops at the
                    // "|" after each piece, so the pieces need no copies.
                    float value = static_cast<float>(leadingInt(bases[i])) +
                                  static_cast<float>(level - 1) * static_cast<float>(leadingInt(adds[i]));
                    if (percent) value /= 100;
                    // The same effect may come from several skills, trees or generals; a new key
                    // starts at 0 and each one adds to it.
                    skillEffectValues[leadingInt(effects[i])] += value;
                }
            }
        }
    }
}

float HVRGeneralManager::getValueByEffect(int effect) const {
    HVRGlobalData* data = HVRGlobalData::shared();
    const std::string& uid = data->playerInfo.uid;
    // With no uid known yet the leader check is skipped and the stored sum is given as it is.
    if (!uid.empty()) {
        auto own = data->leaders.find(uid);
        if (own != data->leaders.end() && own->second.getHeroState() > 1) return 0;
    }
    auto it = skillEffectValues.find(effect);
    // find leaves the map as it is for an unknown effect, where operator[] would add an entry and
    // could not be used in a const method.
    return it == skillEffectValues.end() ? 0.f : it->second;
}

// ---------------------------------------------------------------- trees

void HVRGeneralManager::addGeneralAbility(HVRGeneralInfo& general, const std::string& treeId) {
    general.addAbilityTree(treeId);
}

void HVRGeneralManager::removeGeneralAbility(HVRGeneralInfo& general, const std::string& treeId) {
    // The skills and the tree list both name the tree, so both must drop it. The effect map is not
    // rebuilt here: learnt skills of the tree go on counting until the next
    // resetGeneralSkillEffectValue.
    general.skillTrees.erase(treeId);
    general.treeList.erase(std::remove(general.treeList.begin(), general.treeList.end(), treeId), general.treeList.end());
}

void HVRGeneralManager::resetGeneralAbility(HVRGeneralInfo& general, const std::string& ids) {
    general.abilityIds = H::split(ids, "|");
}

void HVRGeneralManager::updateGeneralSkill(HVRGeneralInfo& general, const std::string& treeId,
                                           const std::string& skillId, int level) {
    HVRGeneralSkillInfo* skill = general.getSkill(treeId, skillId);
    if (!skill) return;
    // Set before the notice so that listeners read the new level. The effect values do not follow
    // until saveSkill or another reset rebuilds them.
    skill->points = std::max(0, level);
    post(notice::kGeneralSkillUpdate);
}

int HVRGeneralManager::getTotalOpenedAbility(const HVRGeneralInfo& general) const {
    const HVRGeneralConfig& config = HVRGlobalData::shared()->generalConfig;
    auto most = config.abilityCounts.find(general.color);
    const int colourMost = most == config.abilityCounts.end() ? 0 : most->second;
    int opened = 0;
    // Takes the largest count among the steps reached, so a later step with a smaller count cannot
    // lower it. With steps 10:1, 20:2 and 30:3, level 25 opens 2; if the colour allows 4, the
    // result is 2.
    for (const auto& step : config.abilityOpenLevels)
        if (step.first <= general.level) opened = std::max(opened, step.second);
    return std::min(colourMost, opened);
}

int HVRGeneralManager::getNextAbilityOpenLevel(const HVRGeneralInfo& general) const {
    const HVRGeneralConfig& config = HVRGlobalData::shared()->generalConfig;
    auto most = config.abilityCounts.find(general.color);
    const int colourMost = most == config.abilityCounts.end() ? 0 : most->second;
    if (getTotalOpenedAbility(general) >= colourMost) return -1;
    // The levels are the map's keys, in ascending order.
    auto next = config.abilityOpenLevels.upper_bound(general.level);
    // upper_bound finds a key strictly above the level: at level 20 with steps at 10, 20 and 30
    // the answer is 30, not 20.
    return next == config.abilityOpenLevels.end() ? INT_MAX : next->first;
}

int HVRGeneralManager::getGeneralAbilityNum() const {
    const auto& counts = HVRGlobalData::shared()->generalConfig.abilityCounts;
    auto it = counts.find(0);
    return it == counts.end() ? 0 : it->second;
}

// ---------------------------------------------------------------- saving

void HVRGeneralManager::saveSkill(const std::string& treeId, const std::string& skillId) {
    HVRGeneralInfo* general = lord();
    if (!general) return;
    auto tree = general->skillTrees.find(treeId);
    if (tree == general->skillTrees.end()) return;
    // Holds the levels as they stand, by skill id, not the change since the last save. The caller
    // must therefore have raised the skill before calling.
    Dictionary* levels = Dictionary::create();
    for (const auto& skill : tree->second)
        if (skill.second && skill.second->points != 0) levels->setObject(Integer::create(skill.second->points), skill.first);
    // Done without waiting for the server, so the new level counts at once; saveSkillFail undoes
    // that if needed.
    resetGeneralSkillEffectValue();
    (new GeneralSkillSaveCommand(general->uuid, treeId, levels, true, skillId))->sendAndRelease();
}

void HVRGeneralManager::saveSkillFail(const std::string& treeId, const std::string& skillId) {
    // Takes back exactly one level, which fits a save sent after each single step: a skill raised
    // from 4 to 5 returns to 4.
    if (HVRGeneralInfo* general = lord())
        if (HVRGeneralSkillInfo* skill = general->getSkill(treeId, skillId)) skill->points = std::max(0, skill->points - 1);
    resetGeneralSkillEffectValue();
}

// ---------------------------------------------------------------- generals

void HVRGeneralManager::addGeneral(const Dictionary* dict) {
    if (!dict) return;
    addGeneral(HVRGeneralInfo(dict));
}

void HVRGeneralManager::addGeneral(const HVRGeneralInfo& general) {
    HVRGlobalData* data = HVRGlobalData::shared();
    // emplace leaves an existing entry alone, so without the erase a known uuid would keep its old
    // record. The argument must not be the record held in the table, as the erase would destroy it
    // before it is copied.
    data->generals.erase(general.uuid);
    data->generals.emplace(general.uuid, general);
    // A mark rather than a count: it stays 1 however many generals share the id, and
    // isAlreadyGetGeneral tests only that the key exists.
    data->generalCounts[general.generalId] = 1;
    post(notice::kGeneralNumChange);
    rebuildGeneralPlaces();
}

void HVRGeneralManager::removeGeneralByUid(const std::string& uuid) { (new GeneralFireCommand(uuid))->sendAndRelease(); }

void HVRGeneralManager::retRemoveGeneral(const std::string& uuid) {
    auto& generals = HVRGlobalData::shared()->generals;
    // erase returns how many entries went, so a repeated reply for the same uuid ends here without
    // a notice.
    if (!generals.erase(uuid)) return;
    // Rebuilt before the notice so that a listener no longer finds the dismissed general in a
    // place.
    rebuildGeneralPlaces();
    post(notice::kGeneralNumChange);
}

bool HVRGeneralManager::isAlreadyGetGeneral(const std::string& generalId) const {
    return HVRGlobalData::shared()->generalCounts.count(generalId) != 0;
}

int HVRGeneralManager::getGeneralNumById(const std::string& generalId) const {
    int count = 0;
    for (const auto& entry : HVRGlobalData::shared()->generals)
        if (entry.second.generalId == generalId && entry.second.pos == 0) ++count;
    return count;
}

int HVRGeneralManager::getTotalOpenGeneralPosition() const {
    HVRGlobalData* data = HVRGlobalData::shared();
    int64_t total = static_cast<int64_t>(data->generalConfig.heroNumber2) + data->buyGeneralTimes;
    HVRBuildingController* buildings = HVRBuildingController::getInstance();
    const int key = buildings->getMaxLvBuildByType(kPositionBuildingType, 999);
    // A key of 0 means no such building, and the positions then come from the first two parts
    // alone: 2 configured and 1 bought make 3, and a para2 of 4 would make 7.
    if (key != 0) total += buildings->getFunbuildById(key).para2;
    return H::clampInt(total);
}

bool HVRGeneralManager::isGeneralFull() const {
    // Compared as signed numbers; an unsigned comparison would read a negative total as a huge
    // one.
    return static_cast<int64_t>(HVRGlobalData::shared()->generals.size()) >= getTotalOpenGeneralPosition();
}

void HVRGeneralManager::clearGenerals() {
    // The obtained marks and the summed effect values stay as they are, and no notice is posted.
    HVRGlobalData::shared()->generals.clear();
    rebuildGeneralPlaces();
}

void HVRGeneralManager::rebuildGeneralPlaces() {
    generalPlaces.clear();
    int place = 1;
    for (const auto& entry : HVRGlobalData::shared()->generals)
        if (entry.second.status == 1) generalPlaces[place++] = entry.first;
    // Goes on from the place after the last one taken: two generals on duty fill 1 and 2, and 3
    // becomes free.
    for (; place <= kFreePlaces; ++place) generalPlaces[place] = "";
}

// ---------------------------------------------------------------- new-marks

bool HVRGeneralManager::isSkillClick(const std::string& generalUuid, const std::string& skillId) const {
    // Keyed by the general's uuid, whereas the ability mark below is keyed by generalId and so is
    // shared by generals of the same id.
    return UserDefault::getInstance()->getIntegerForKey(generalUuid + "_" + skillId, 0) == 1;
}

void HVRGeneralManager::saveSkillClick(const std::string& generalUuid, const std::string& skillId) {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey(generalUuid + "_" + skillId, 1);
    store->flush();
}

bool HVRGeneralManager::isAbilityLevelClick(const std::string& generalId, int level) const {
    // One stored number answers for every lower level: 20 stored is true for 10 and 20 and false
    // for 30. Level 0 is true even with nothing stored.
    return UserDefault::getInstance()->getIntegerForKey(generalId + "_clickLevel", 0) >= level;
}

void HVRGeneralManager::saveAbilityLevelClick(const std::string& generalId, int level) {
    UserDefault* store = UserDefault::getInstance();
    const std::string key = generalId + "_clickLevel";
    // Keeps the stored level from going down and saves a needless flush.
    if (store->getIntegerForKey(key, 0) >= level) return;
    store->setIntegerForKey(key, level);
    store->flush();
}

// ---------------------------------------------------------------- display look-ups

std::string HVRGeneralManager::getGeneralLevelStr(int level) const {
    if (level < HVRGlobalData::shared()->playerMax[1]) return std::to_string(level);
    return H::text("102183");
}

int HVRGeneralManager::getBustPlistIndex(const std::string& generalId) const {
    const std::string icon = HVRCommonUtils::getPropById(generalId, "icon");
    const std::string digits = icon.size() > 3 ? icon.substr(icon.size() - 3) : icon;
    // Four busts share a sheet: 1 to 4 give 1, 5 to 8 give 2, so an icon ending in "007" is on
    // sheet 2. A value of 0 also gives 1, because integer division truncates towards zero.
    return (H::parseInt(digits) - 1) / 4 + 1;
}

std::string HVRGeneralManager::getGeneralArmyIcon(const std::string& generalId) const {
    // Two look-ups in a row: the general's "arms" is the id of another item, whose "arm" forms the
    // name. An "arm" of 3 gives "arm3_icon.png".
    return "arm" + HVRCommonUtils::getPropById(HVRCommonUtils::getPropById(generalId, "arms"), "arm") + "_icon.png";
}

std::string HVRGeneralManager::getBgBySkill(const std::string& skillId) const {
    for (size_t i = 0; i < 3; ++i) {
        const std::vector<std::string> skills = H::split(HVRCommonUtils::getPropById(kTrees[i], "skill"), "|");
        if (std::find(skills.begin(), skills.end(), skillId) != skills.end()) return kTreeFrames[i];
    }
    return kTreeFrames[0];
}

// ---------------------------------------------------------------- cool-downs

double HVRGeneralManager::getSkillCDLeft(const std::string& skillId) const {
    auto it = skillCDs.find(skillId);
    // An end of 0 stands for no cool-down; without this test it would come out as a large negative
    // time.
    if (it == skillCDs.end() || !it->second || it->second->endTime == 0) return 0;
    return it->second->endTime - HVRGlobalData::shared()->getWorldTime();
}

int HVRGeneralManager::getProtectTime() const {
    const double left = getSkillCDLeft(kProtectionSkill);
    // Fractions are cut off, so 12.7 seconds left reads as 12, and anything under one second reads
    // as 0.
    return left > 0 ? H::truncToInt(left) : 0;
}
