/*
 * Applies the server's reward records to the player's data and turns reward lists into names,
 * pictures and display text. retReward changes the stored amounts, while retRewardArr only reads
 * the records; both take them in the same sorted order and build a flat list holding three
 * integers per reward. flyReward and the two index queries read that list in steps of three. Show
 * a pending reward before retReward runs, because it empties the caller's array and updates the
 * owned tool counts from which retRewardArr works out a goods gain. The remaining methods build
 * entries from an amounts dictionary or from reward text.
 */
#include "controller/HVRRewardController.h"

#include <cstdint>
#include <vector>

#include "Ext/HVRAppLibHelper.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "controller/HVREQUMController.h"
#include "controller/HVRHeroController.h"
#include "controller/HVRItemIcons.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;
using RC = HVRRewardController;
using RewardRecord = RC::RewardRecord;
using RewardTripleList = RC::RewardTripleList;

namespace {

// Pairs a server word with a reward kind. The same shape serves kNames and the smaller tables
// inside getRewardArr and getBossReward, each of which accepts its own set of words.
struct Name {
    const char* name;
    int type;
};
// The server's names of the kinds.
const Name kNames[] = {{"wood", RC::R_WOOD},       {"stone", RC::R_STONE},   {"iron", RC::R_IRON},
                       {"food", RC::R_FOOD},       {"silver", RC::R_SILVER}, {"gold", RC::R_GOLD},
                       {"exp", RC::R_EXP},         {"goods", RC::R_GOODS},   {"general", RC::R_GENERAL},
                       {"power", RC::R_POWER},     {"honor", RC::R_HONOR},   {"alliance_point", RC::R_ALLIANCE_POINT},
                       {"chip", RC::R_CHIP},       {"diamond", RC::R_DIAMOND}, {"equip", RC::R_EQUIP},
                       {"altar_hero", RC::R_ALTAR_HERO}};

// The kinds whose "value" is an amount.
bool isAmountKind(int type) { return (type >= RC::R_WOOD && type <= RC::R_EXP) || (type >= RC::R_POWER && type <= RC::R_EQUIP); }

// The record's "type"; -1 when it is no number.
int typeOf(const RewardRecord* record) { return R::hasNumber(record, "type") ? R::getInt(record, "type") : -1; }

// Exp first, power next (after the exp), the rest in arrival order; entries that are no
// dictionary are left out.
std::vector<RewardRecord*> ordered(Array* rewards) {
    // Holds plain pointers that keep nothing alive, so a caller that empties the source array must
    // retain the records first.
    std::vector<RewardRecord*> list;
    for (Ref* element : *rewards) {
        auto* record = dynamic_cast<RewardRecord*>(element);
        if (!record) continue;
        const int type = typeOf(record);
        if (type == RC::R_EXP) {
            // Inserting at the front puts a later exp record ahead of an earlier one. For example,
            // wood, power, exp becomes power, wood after the second record and exp, power, wood
            // after the third.
            list.insert(list.begin(), record);
        } else if (type == RC::R_POWER) {
            // The empty check must come first, since front() on an empty vector is undefined.
            const bool expFirst = !list.empty() && typeOf(list.front()) == RC::R_EXP;
            list.insert(expFirst ? list.begin() + 1 : list.begin(), record);
        } else {
            list.push_back(record);
        }
    }
    return list;
}

// Appends one reward as three consecutive integers: kind, value, count. Readers find a reward by
// its position times three, so the three must always be added together. Amount kinds carry the
// amount as value and 0 as count; goods carry the item id as value and the gained number as count.
void addTriple(RewardTripleList* list, int type, int64_t value, int64_t count) {
    list->addObject(Integer::create(type));
    list->addObject(Integer::create(H::clampInt(value)));
    list->addObject(Integer::create(H::clampInt(count)));
}

// A goods value's item id: "itemId", or "id" in a list shown before its claim; -1 for none.
int goodsItemId(const Dictionary* value) {
    // A negative "itemId" does not end the search: "id" is still tried, so -1 comes back only when
    // neither key holds a usable number.
    for (const char* key : {"itemId", "id"})
        if (R::hasNumber(value, key) && R::getInt64(value, key) >= 0) return R::getInt(value, key);
    return -1;
}

// Asks hasToolInfo before reading the record, so an item the tool controller does not know counts
// as 0 owned.
int ownedCount(int itemId) {
    HVRToolController* tools = HVRToolController::getInstance();
    return tools->hasToolInfo(itemId) ? tools->getToolInfoById(itemId)->getCNT() : 0;
}

std::string text(const char* key) { return H::text(key); }

}  // namespace

// What the value means depends on the kind: an id for goods, generals, altar heroes and hero
// equipment, ignored for the resources. For exp, -1 selects the item picture instead of the plain
// icon. Kinds without a case give an empty name.
std::string HVRRewardController::getPicByType(int type, int value) const {
    const std::string id = std::to_string(value);
    switch (type) {
        case R_WOOD: case R_STONE: case R_IRON: case R_FOOD: case R_SILVER:
            return HVRCommonUtils::getResourceIconByType(type);
        case R_GOLD: return "ui_gold.png";
        case R_EXP: return value == -1 ? "item505.png" : "icon_exp.png";
        case R_GOODS: {
            HVRToolController* tools = HVRToolController::getInstance();
            // The tool's own record wins when it has an icon; otherwise the picture is looked up
            // by the item id alone.
            if (tools->hasToolInfo(value) && !tools->getToolInfoById(value)->icon.empty())
                return tools->getToolInfoById(value)->icon + ".png";
            return HVRCommonUtils::getIcon(id);
        }
        case R_GENERAL: return HVRCommonUtils::getGeneralPicById(id);
        case R_POWER: return "icon_combat.png";
        case R_HONOR: return "Contribution_icon.png";
        case R_ALLIANCE_POINT: return "Contribution_icon1.png";
        case R_CHIP: return HVRCommonUtils::getResourceIconByType(6);
        case R_DIAMOND: return HVRCommonUtils::getResourceIconByType(7);
        case R_ALTAR_HERO: return HVRCommonUtils::getIcon(id);
        case R_HERO_EQUIPMENT: return HVRCommonUtils::getEQUMIcon("", id);
        default: return "";
    }
}

// Follows the same reading of the value as getPicByType, but also names R_EQUIP by its id, a kind
// that has no picture there.
std::string HVRRewardController::getNameByType(int type, int value) const {
    const std::string id = std::to_string(value);
    switch (type) {
        case R_WOOD: case R_STONE: case R_IRON: case R_FOOD: case R_SILVER:
            return HVRCommonUtils::getResourceNameByType(type);
        case R_GOLD: return text("107518");
        case R_EXP: return text("107509");
        case R_GOODS: {
            HVRToolController* tools = HVRToolController::getInstance();
            if (tools->hasToolInfo(value) && !tools->getToolInfoById(value)->name.empty())
                return tools->getToolInfoById(value)->getName();
            return HVRCommonUtils::getNameById(id, 0);
        }
        case R_POWER: return text("107510");
        case R_HONOR: return text("115810");
        case R_ALLIANCE_POINT: return text("115815");
        case R_CHIP: return HVRCommonUtils::getResourceNameByType(6);
        case R_DIAMOND: return HVRCommonUtils::getResourceNameByType(7);
        case R_GENERAL: case R_EQUIP: case R_ALTAR_HERO: case R_HERO_EQUIPMENT:
            return HVRCommonUtils::getNameById(id, 0);
        default: return "";
    }
}

// Applies every usable record once and empties the array, so a second call with the same array
// returns at the first check and changes nothing. The text comes back only with fly set; without
// it the records are still applied and the result is empty.
std::string HVRRewardController::retReward(Array* rewards, bool fly) {
    if (!rewards || rewards->count() == 0) return "";
    RewardTripleList* list = fly ? RewardTripleList::create() : nullptr;
    // The records outlive the emptied caller's array.
    HVRSafeObject<Array> held(Array::create());
    const std::vector<RewardRecord*> records = ordered(rewards);
    // Must run before the array is emptied, because the vector itself does not retain the records.
    for (RewardRecord* record : records) held->addObject(record);
    rewards->removeAllObjects();

    HVRGlobalData* data = HVRGlobalData::shared();
    HVRResourceInfo& stored = data->resources;
    HVRPlayerInfo& player = data->playerInfo;
    // The hero-equipment pieces join the held ones together, after the loop.
    Array* pieces = Array::create();
    for (RewardRecord* record : records) {
        const int type = typeOf(record);
        if (isAmountKind(type)) {
            // A record without a numeric "value" is skipped completely, even when it carries a
            // "total".
            if (!R::hasNumber(record, "value")) continue;
            const int64_t value = R::getInt64(record, "value");
            // Only a readable total of at least 0 changes the stored amount.
            const int64_t amount = R::getAmount(record, "total");
            // "value" is the gain to show and "total" the new balance to store. With wood at
            // 12000, a value of 500 and a total of 12500, 12500 is stored and 500 is listed.
            // Without a usable total the balance stays as it is, yet the gain is still listed.
            const bool total = amount >= 0;
            const int clamped = H::clampInt(amount);
            bool listed = true;
            switch (type) {
                case R_WOOD: if (total) { HVRCommonUtils::woodChange(amount); stored.wood = clamped; } break;
                case R_STONE: if (total) { HVRCommonUtils::stoneChange(amount); stored.stone = clamped; } break;
                case R_IRON: if (total) { HVRCommonUtils::ironChange(amount); stored.iron = clamped; } break;
                case R_FOOD: if (total) { HVRCommonUtils::foodChange(amount); stored.food = clamped; } break;
                case R_SILVER: if (total) stored.silver = clamped; break;
                case R_GOLD:
                    if (total) {
                        HVRCommonUtils::goldChange(amount);
                        // Gold is handed on as the full 64-bit amount, unlike the resource fields,
                        // which take the clamped int.
                        player.setGold(amount);
                    }
                    // Depends on the gain and not on the total, so it also runs for a gold record
                    // that leaves the balance unchanged.
                    if (value > 0) HVRAppLibHelper::ZBGameCenterSysGiveVC(H::clampInt(value));
                    break;
                case R_EXP: if (total) player.exp = clamped; break;
                case R_POWER: if (total) player.questpower = static_cast<double>(amount); break;
                case R_CHIP: if (total) stored.chip = clamped; break;
                case R_DIAMOND: if (total) stored.diamond = clamped; break;
                default: listed = false; break;  // honour, alliance points, equipment: nothing
            }
            if (list && listed) addTriple(list, type, value, 0);
        } else if (type == R_GOODS) {
            Dictionary* value = R::findDict(record, "value");
            const int itemId = goodsItemId(value);
            // A missing item id or an unusable count drops the record before the tool controller
            // is touched.
            if (itemId < 0 || R::getAmount(value, "count") < 0) continue;
            HVRToolController* tools = HVRToolController::getInstance();
            // Read before addTool, which changes the count. "count" is the new total, so with 3
            // owned and a count of 8 the list shows a gain of 5; reading it afterwards would lose
            // that difference.
            const int old = tools->getToolInfoById(itemId)->getCNT();
            const int count = R::getInt(value, "count");
            tools->addTool(itemId, count, R::getString(value, "uuid"));
            if (list) addTriple(list, type, itemId, static_cast<int64_t>(count) - old);
        } else if (type == R_ALTAR_HERO) {
            // Altar heroes keep "itemId" on the record itself, not inside a "value" dictionary as
            // goods do.
            if (!R::hasNumber(record, "itemId")) continue;
            const int heroId = R::getInt(record, "itemId");
            HVRHeroController::getInstance()->unlockHero(std::to_string(heroId));
            if (list) addTriple(list, type, heroId, 1);
        } else if (type == R_HERO_EQUIPMENT) {
            // Hero equipment is collected but gets no triple, so the returned text does not
            // mention it, although retRewardArr does list it.
            if (Dictionary* value = R::findDict(record, "value")) pieces->addObject(value);
        }
    }
    // Called even when no piece was collected, with an empty array.
    HVREQUMController::getInstance()->pushUpdateEqums(pieces);
    // Posted once after the whole loop, so listeners read the final amounts of all records and not
    // a state in between.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCityResourcesUpdate);
    return list ? flyReward(list) : "";
}

std::string HVRRewardController::flyReward(RewardTripleList* triples) const {
    std::string shown;
    if (!triples) return shown;
    // Comparing i + 2 with the unsigned count avoids the wraparound that count - 2 would give on a
    // short list, and leaves out an incomplete last triple.
    for (size_t i = 0; i + 2 < triples->count(); i += 3) {
        const int type = R::toInt(triples->objectAtIndex(i));
        const int value = R::toInt(triples->objectAtIndex(i + 1));
        const int count = R::toInt(triples->objectAtIndex(i + 2));
        std::string part = getNameByType(type, value);
        // Goods show the third number because their second is the item id: item 200 with a gain of
        // 5 reads as its name followed by " + 5". Generals and altar heroes show the name alone.
        if (type == R_GOODS) part += " + " + CC_CMDITOA(count);
        else if (type != R_GENERAL && type != R_ALTAR_HERO) part += " + " + CC_CMDITOA(value);
        shown += part + "  ";
    }
    return shown;
}

// Builds the triples without changing player data or the given array. Null means there was no
// input; a list whose records were all unusable comes back empty instead. Honour, alliance points
// and equipment are listed here, whereas retReward leaves them out of its text.
HVRRewardController::RewardTripleList* HVRRewardController::retRewardArr(Array* rewards) const {
    if (!rewards || rewards->count() == 0) return nullptr;
    RewardTripleList* list = RewardTripleList::create();
    for (RewardRecord* record : ordered(rewards)) {
        const int type = typeOf(record);
        if (isAmountKind(type)) {
            if (R::hasNumber(record, "value")) addTriple(list, type, R::getInt64(record, "value"), 0);
        } else if (type == R_GOODS) {
            Dictionary* value = R::findDict(record, "value");
            const int itemId = goodsItemId(value);
            if (itemId < 0) continue;
            // The new total beyond what is owned, or the granted number of a list not claimed yet.
            if (R::hasNumber(value, "count")) addTriple(list, type, itemId, R::getInt64(value, "count") - ownedCount(itemId));
            else if (R::hasNumber(value, "num")) addTriple(list, type, itemId, R::getInt64(value, "num"));
        } else if (type == R_ALTAR_HERO) {
            if (R::hasNumber(record, "itemId")) addTriple(list, type, R::getInt64(record, "itemId"), 1);
        } else if (type == R_HERO_EQUIPMENT) {
            const int itemId = goodsItemId(R::findDict(record, "value"));
            if (itemId >= 0) addTriple(list, type, itemId, 1);
        }
    }
    return list;
}

// The index counts the sorted and filtered triples, not the positions in the given array, so an
// exp record that arrived last is found at index 0.
std::string HVRRewardController::getRewardNameInArrayByIndex(Array* rewards, int index) const {
    RewardTripleList* list = retRewardArr(rewards);
    // The negative check has to precede the cast to an unsigned type. Index 1 uses positions 3 to
    // 5, so the list must hold at least 6 numbers.
    if (!list || index < 0 || static_cast<size_t>(index) * 3 + 2 >= list->count()) return "";
    const size_t at = static_cast<size_t>(index) * 3;
    return getNameByType(R::toInt(list->objectAtIndex(at)), R::toInt(list->objectAtIndex(at + 1)));
}

// Uses the same index as getRewardNameInArrayByIndex, so both describe the same reward. A result
// of 0 can mean a bad index as well as a goods record that brings nothing new.
int HVRRewardController::getRewardCountInArrayByIndex(Array* rewards, int index) const {
    RewardTripleList* list = retRewardArr(rewards);
    if (!list || index < 0 || static_cast<size_t>(index) * 3 + 2 >= list->count()) return 0;
    const size_t at = static_cast<size_t>(index) * 3;
    const int type = R::toInt(list->objectAtIndex(at));
    if (type == R_GOODS) return R::toInt(list->objectAtIndex(at + 2));
    if (type == R_GENERAL || type == R_ALTAR_HERO || type == R_HERO_EQUIPMENT) return 1;
    return R::toInt(list->objectAtIndex(at + 1));
}

// The order of the result comes from the key table, not from the dictionary: exp, then power, then
// the resources. Keys without a value produce no entry.
Array* HVRRewardController::getRewardArr(Dictionary* amounts) const {
    static const Name kKeys[] = {{"exp", R_EXP},     {"power", R_POWER},   {"wood", R_WOOD},
                                 {"stone", R_STONE}, {"iron", R_IRON},     {"food", R_FOOD},
                                 {"silver", R_SILVER}, {"chip", R_CHIP},   {"diamond", R_DIAMOND}};
    Array* list = Array::create();
    for (const Name& key : kKeys) {
        if (!R::hasValue(amounts, key.name)) continue;
        const std::string notCollected = std::string(key.name) + "_not_collected";
        Dictionary* entry = Dictionary::create();
        entry->setObject(String::create(std::to_string(key.type)), "type");
        entry->setObject(String::create(R::getString(amounts, key.name)), "value");
        // All three fields are stored as text, and a missing or non-numeric remainder becomes "0".
        // A "wood" of 500 with "wood_not_collected" of 20 gives value "500" and notCollect "20".
        entry->setObject(String::create(std::to_string(R::hasNumber(amounts, notCollected) ? R::getInt(amounts, notCollected) : 0)),
                         "notCollect");
        list->addObject(entry);
    }
    return list;
}

// Reads entries of the form name,id,count separated by "|". "goods,200,5" gives id "200" and v
// "5", both kept as text. Entries with fewer than three fields or a name outside the table are
// dropped, so positions in the result can differ from those in the text.
Array* HVRRewardController::getBossReward(const std::string& rewardText) const {
    static const Name kBossNames[] = {{"exp", R_EXP},   {"power", R_POWER}, {"silver", R_SILVER}, {"stone", R_STONE},
                                      {"wood", R_WOOD}, {"iron", R_IRON},   {"food", R_FOOD},     {"goods", R_GOODS}};
    Array* list = Array::create();
    for (const std::string& part : H::split(rewardText, "|")) {
        // Empty fields are kept so that "wood,,500" still has its count at index 2.
        const std::vector<std::string> fields = H::splitKeepingEmpty(part, ",");
        if (fields.size() < 3) continue;
        for (const Name& name : kBossNames) {
            if (fields[0] != name.name) continue;
            Dictionary* entry = Dictionary::create();
            entry->setObject(String::create(std::to_string(name.type)), "t");
            entry->setObject(String::create(fields[2]), "v");
            entry->setObject(String::create(fields[1]), "id");
            list->addObject(entry);
            break;
        }
    }
    return list;
}

// The match is exact and case-sensitive. R_HERO_EQUIPMENT has no word in the table, so it can
// never be returned.
int HVRRewardController::getTypeByName(const std::string& name) const {
    for (const Name& entry : kNames)
        if (name == entry.name) return entry.type;
    return -1;
}

// Splits the same text form as getBossReward but accepts every word getTypeByName knows and
// returns the count as a number.
std::vector<HVRRewardController::TextReward> HVRRewardController::parseRewardText(const std::string& text) const {
    std::vector<TextReward> entries;
    for (const std::string& entry : HVRRecordHelpers::split(text, "|")) {
        const std::vector<std::string> fields = HVRRecordHelpers::splitKeepingEmpty(entry, ",");
        TextReward reward;
        if (fields.size() >= 3) {
            reward.type = getTypeByName(fields[0]);
            reward.id = fields[1];
            reward.count = HVRRecordHelpers::parseInt(fields[2]);
        }
        // Added even when the fields were too few, so a malformed entry keeps its place as a
        // default TextReward and later entries do not shift. An unknown name gives type -1 with
        // its id and count still filled in.
        entries.push_back(reward);
    }
    return entries;
}
