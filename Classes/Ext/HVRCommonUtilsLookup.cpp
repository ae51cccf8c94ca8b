/*
 * Reads single attributes of database items and turns them into numbers, picture names or
 * translated texts. Most id-based answers go through getPropById, which hands the attribute back
 * as text for the callers to convert. Others weigh it against the shared global data: the main
 * building's level, the honour, the office held or the running facility buffs. Nothing is cached
 * or written to the player record, so an answer holds for the moment of the call.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRXMLParser.h"
#include "controller/HVRLocalController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"

// Look-ups of game-database items by id, alone and combined with the player record.

using namespace engine;

namespace {

HVRXMLParser* database() { return HVRLocalController::shared()->DBXMLManager(); }

// Reads leading digits only and gives 0 for empty or non-numeric text, so a missing number and a
// real 0 look the same to callers.
int intOf(const std::string& text) { return std::atoi(text.c_str()); }

constexpr int kMainBuildingKey = 400000000;

// A facility buff counts while the world clock has not reached its end (world-clock seconds).
bool buffRunning(const HVRFacilitiesBuff& buff) {
    // The end itself no longer counts: a buff ending at 1000 runs at 999 and is over at 1000. An
    // end of 0 means no running buff.
    return buff.endTime > 0 && HVRGlobalData::shared()->getWorldTime() < buff.endTime;
}

}  // namespace

std::string HVRCommonUtils::getPropById(const std::string& id, const std::string& attribute) {
    return HVRRecordHelpers::dbItem(id)->valueForKey(attribute)->getString();
}

int HVRCommonUtils::getGoldBuyItem(const std::string& id) { return intOf(getPropById(id, "price")); }

std::string HVRCommonUtils::getLangKey(const std::string& key, int force) {
    // With force 2, "abc" becomes "abc_2"; zero or a negative force leaves the key as it is.
    return force > 0 ? key + "_" + std::to_string(force) : key;
}

std::string HVRCommonUtils::getNameById(const std::string& id, int force) {
    std::string nameKey = getPropById(id, "name");
    if (nameKey.empty()) return "";
    return HVRRecordHelpers::text(getLangKey(nameKey, force));
}

std::string HVRCommonUtils::getIcon(const std::string& id) { return getPropById(id, "icon") + ".png"; }

std::string HVRCommonUtils::getIconByShili(const std::string& id, int force) {
    // Unlike getLangKey, the suffix is added for any force: icon "abc" with force 0 gives
    // "abc_0.png".
    return getPropById(id, "icon") + "_" + std::to_string(force) + ".png";
}

std::string HVRCommonUtils::getGeneralPicById(const std::string& id) { return getPropById(id, "icon") + ".png"; }

std::string HVRCommonUtils::getGeneralBustPicById(const std::string& id) {
    return getPropById(id, "icon") + "_bust.png";
}

int HVRCommonUtils::getMainCityLevel() {
    const auto& city = HVRGlobalData::shared()->buildings;
    auto it = city.find(kMainBuildingKey);
    // Without a main building on record the level counts as 1, so level checks still have a usable
    // value.
    return it == city.end() ? 1 : it->second.level;
}

Array* HVRCommonUtils::getTypeArray(int category) {
    // Callers get an array in every case, an empty one when there is no database. It is made with
    // new and returned as it is.
    auto* goods = new Array();
    HVRXMLParser* items = database();
    if (!items) return goods;
    const int mainLevel = getMainCityLevel();
    std::vector<std::pair<int, Dictionary*>> chosen;
    for (const Dictionary::Entry& entry : *items->getGroupByKey("goods")) {
        auto* item = dynamic_cast<Dictionary*>(entry.second);
        if (!item) continue;
        // Keeps goods of type 4 in the wanted category whose required level the main building has
        // reached; an equal level is enough.
        if (item->valueForKey("type2")->intValue() != category || item->valueForKey("type")->intValue() != 4 ||
            item->valueForKey("lv")->intValue() > mainLevel)
            continue;
        chosen.emplace_back(item->valueForKey("order_num")->intValue(), item);
    }
    // Highest order_num first. The stable sort keeps equal numbers in the order of the group, so
    // the list does not shuffle between calls.
    std::stable_sort(chosen.begin(), chosen.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& entry : chosen) goods->addObject(entry.second);
    return goods;
}

int HVRCommonUtils::getHonorRank(int honour) {
    // -1 stands for the player's own honour.
    if (honour == -1) honour = HVRGlobalData::shared()->playerInfo.honor;
    const std::vector<int> thresholds = HVRGlobalData::shared()->getHonorRange();
    if (thresholds.empty()) return 1;
    // The rank is the index of the first threshold above the honour, which relies on ascending
    // thresholds. With 0, 100 and 500, an honour of 50 gives 1, exactly 100 gives 2, and 500 or
    // more gives 3.
    for (size_t i = 0; i < thresholds.size(); ++i)
        if (thresholds[i] > honour) return static_cast<int>(i);
    return static_cast<int>(thresholds.size());
}

int HVRCommonUtils::getOfficerValueByNum(int effectNumber) {
    const std::string& officer = HVRGlobalData::shared()->playerInfo.officer;
    if (officer.empty()) return 0;
    std::string numbers = getPropById(officer, "para1");
    std::string values = getPropById(officer, "para2");
    if (numbers.empty() || values.empty()) return 0;
    std::vector<std::string> effects, amounts;
    splitString(numbers, ";", effects);
    splitString(values, ";", amounts);
    // The two lists are matched by position: "10;20" with "5;8" gives 8 for effect 20. Lists of
    // different length cannot be paired and count as no bonus.
    if (effects.size() != amounts.size()) return 0;
    for (size_t i = 0; i < effects.size(); ++i)
        if (intOf(effects[i]) == effectNumber) return intOf(amounts[i]);
    return 0;
}

float HVRCommonUtils::getFacilitiesValueByNum(int effectNumber) {
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    int64_t endTimes = 0;
    for (const HVRFacilitiesBuff& buff : player.facilitiesBuff) endTimes += buff.endTime;
    // Leaves early when no buff has an end time, before any database look-up.
    if (endTimes <= 0) return 0;
    float total = 0;
    for (const HVRFacilitiesBuff& buff : player.facilitiesBuff) {
        if (!buffRunning(buff)) continue;
        std::vector<std::string> entries;
        splitString(getPropById(std::to_string(buff.itemId), "effect"), "|", entries);
        for (const std::string& entry : entries) {
            std::vector<std::string> parts;
            splitString(entry, ";", parts);
            // An entry counts only with exactly three parts, effect number first and amount
            // second: "100;2.5;1|101;4;1" adds 4 for effect 101.
            if (parts.size() != 3 || intOf(parts[0]) != effectNumber) continue;
            total += static_cast<float>(std::atof(parts[1].c_str()));
            // One buff adds at most its first matching entry, while the amounts of different
            // running buffs are summed.
            break;
        }
    }
    return total;
}

std::string HVRCommonUtils::getLanguage() {
    std::string stored = UserDefault::getInstance()->getStringForKey("preferred-language");
    // A stored choice wins over the system's language.
    if (!stored.empty()) return stored;
    return HVRLocalController::shared()->getLanguageFileNameBasedOnUserSystem();
}

std::string HVRCommonUtils::getLanguageFNByLocalSN(const std::string& code) {
    std::string wanted = code;
    for (const char* chinese : {"zh_CN", "zh-Hans", "zh_TW", "zh-Hant"})
        if (wanted.find(chinese) != std::string::npos) wanted = "zh";
    // The text returned when no language matches or there is no database.
    std::string key = "115601";
    HVRXMLParser* items = database();
    const size_t languages = items ? items->getGroupByKey("language")->count() : 0;
    for (size_t i = 0; i < languages; ++i) {
        // Items are fetched by running id, so the group has to be numbered without gaps from 9500:
        // three languages are 9500, 9501 and 9502.
        Dictionary* item = items->getObjectByKey(std::to_string(9500 + i));
        const std::string& mark = item->valueForKey("mark")->getString();
        const std::string& match = item->valueForKey("lang_ma")->getString();
        // The first match wins. The test for an empty pattern is needed because find("") succeeds
        // at position 0 in any string and would match every code.
        if (!mark.empty() && !match.empty() && wanted.find(match) != std::string::npos) {
            key = item->valueForKey("lang_id")->getString();
            break;
        }
    }
    return HVRRecordHelpers::text(key);
}
