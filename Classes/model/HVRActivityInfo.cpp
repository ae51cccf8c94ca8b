/*
 * Parses an activity in steps that build on each other: the level picks a band, the band picks the
 * score thresholds and the prize lists, and each threshold becomes the "need" of its prizes. For
 * type 1 without a sent level, the level comes from the shared building table, which must be
 * filled before parse() runs. Nothing is merged: a missing key does not keep the value of an
 * earlier parse.
 */
#include "model/HVRActivityInfo.h"

#include <algorithm>

#include "model/HVRCityTable.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

namespace {

constexpr int kLordBuildingType = 400000;

// The level of the player's highest lord building; 0 without one.
int lordBuildingLevel() {
    const int key = HVRCityTable::maxLevelKeyOfType(kLordBuildingType, 999);
    const auto& city = HVRGlobalData::shared()->buildings;
    auto found = city.find(key);
    // Key 0 stands for no building, and a key that is not in the table gives 0 too; the iterator
    // is used only after both checks.
    return key == 0 || found == city.end() ? 0 : found->second.level;
}

std::vector<int> numbersOf(const std::string& text) {
    std::vector<int> numbers;
    for (const std::string& piece : HVRRecordHelpers::split(text, ";")) numbers.push_back(HVRRecordHelpers::parseInt(piece));
    return numbers;
}

// Numbers are stored as texts, and a negative value is written as "0".
engine::Dictionary* prizeEntry(const engine::Dictionary* reward, int need) {
    engine::Dictionary* entry = engine::Dictionary::create();
    entry->setObject(engine::String::create(std::to_string(R::getInt(reward, "type"))), "type");
    entry->setObject(engine::String::create(std::to_string(std::max(0, R::getInt(reward, "value")))), "value");
    entry->setObject(engine::String::create(std::to_string(need)), "need");
    return entry;
}

}  // namespace

HVRActivityInfo* HVRActivityInfo::create() {
    auto* info = new HVRActivityInfo();
    return engine::autoreleasedOrNull(info, info->init());
}

int HVRActivityInfo::bandOf(const std::string& thresholds, int level) {
    const std::vector<int> levels = numbersOf(thresholds);
    // With "5;10;15", level 7 gives band 1. Level 5 does too, since a threshold must be greater
    // than the level, and level 20 stays in the last band, 2. The thresholds must ascend for this
    // to hold.
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i] > level) return static_cast<int>(i);
    // An empty list gives band 0, so the result is never negative and can serve as an index.
    return levels.empty() ? 0 : static_cast<int>(levels.size()) - 1;
}

void HVRActivityInfo::parse(const engine::Dictionary* d) {
    if (!d) return;
    st = HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, "st"));
    et = HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, "et"));
    id = R::getString(d, "id");
    t = R::getInt(d, "t");
    lv = R::getString(d, "lv");
    rewardFlag = R::getString(d, "rewardFlag");
    // Needs t, which is read above.
    if (R::has(d, "level")) level = R::getInt(d, "level");
    else level = t == 1 ? lordBuildingLevel() : 0;
    score = R::has(d, "score") ? R::getInt(d, "score") : 0;

    // The set would otherwise keep the actions of an earlier parse.
    action.clear();
    for (const std::string& group : HVRRecordHelpers::split(R::getString(d, "action"), "|")) {
        const std::vector<std::string> pieces = HVRRecordHelpers::split(group, ";");
        // "3;20|5;10" files the actions 3 and 5.
        if (!pieces.empty()) action.insert(HVRRecordHelpers::parseInt(pieces[0]));
    }

    const int band = bandOf(lv, level);
    // Empty groups are kept so that positions still match the bands: in "|10;20", band 1 finds
    // "10;20".
    const std::vector<std::string> bands = HVRRecordHelpers::splitKeepingEmpty(R::getString(d, "scoreRange"), "|");
    scoreRange = band < static_cast<int>(bands.size()) ? numbersOf(bands[band]) : std::vector<int>();

    prize = engine::Array::create();
    // Band 1 reads the key "lv1". The value is a list of reward lists, flattened below into one
    // array.
    const engine::Array* perThreshold = R::getArray(R::getDict(d, "prize"), "lv" + std::to_string(band));
    for (size_t j = 0; j < perThreshold->count(); ++j) {
        auto* rewards = dynamic_cast<engine::Array*>(perThreshold->objectAtIndex(j));
        // An element of the wrong type ends the loop; the prizes gathered so far stay.
        if (!rewards) break;
        // The list index pairs with the threshold index: for thresholds 10 and 20, rewards of the
        // second list need 20. Lists beyond the thresholds need 0.
        const int need = j < scoreRange.size() ? scoreRange[j] : 0;
        for (engine::Ref* object : *rewards) {
            auto* reward = dynamic_cast<engine::Dictionary*>(object);
            if (!reward) break;
            prize->addObject(prizeEntry(reward, need));
        }
    }

    // Starts empty, so board is an array even when the server sends no ranking.
    engine::Array* ranks = engine::Array::create();
    if (engine::Array* sent = R::findArray(R::getDict(d, "board"), "1")) ranks = sent;
    board = ranks;
}
