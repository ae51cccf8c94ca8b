/*
 * Reads the fields shared by workshop parts and pieces, and picks the one property that a short
 * display shows. The numbered keys land in three maps with the level as the key, and
 * getPartDiasValues joins labels and values through that level.
 */
#include "model/HVREquipmentPartsInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

HVREquipmentPartsInfo::HVREquipmentPartsInfo(const engine::Dictionary* item) { parseParts(item); }

void HVREquipmentPartsInfo::parseParts(const engine::Dictionary* d) {
    if (!d) return;
    id = R::getInt(d, "id");
    seriesId = R::getInt(d, "seriesId");
    name = R::getString(d, "name");
    description = R::getString(d, "description");
    icon = R::getString(d, "icon");
    color = R::getInt(d, "color");
    power = R::getInt(d, "power");
    // Levels missing from the new item would otherwise survive from an earlier parse, since the
    // loops write just the levels they find.
    showMap.clear();
    valueMap.clear();
    effectMap.clear();
    for (int level = 1; level <= kMaxLevel && R::has(d, "show" + std::to_string(level)); ++level)
        showMap[level] = R::getString(d, "show" + std::to_string(level));
    for (int level = 1; level <= kMaxLevel && R::has(d, "value" + std::to_string(level)); ++level) {
        std::vector<std::string> pieces = HVRRecordHelpers::split(R::getString(d, "value" + std::to_string(level)), "|");
        // One level can carry several values: "0.5|1.2" gives a list of two, of which
        // getPartDiasValues uses the first.
        std::vector<float>& list = valueMap[level];
        for (const std::string& piece : pieces) list.push_back(HVRRecordHelpers::parseFloat(piece));
    }
    for (int level = 1; level <= kMaxLevel && R::has(d, "effect" + std::to_string(level)); ++level) {
        std::vector<std::string> pieces = HVRRecordHelpers::split(R::getString(d, "effect" + std::to_string(level)), "|");
        std::vector<int>& list = effectMap[level];
        for (const std::string& piece : pieces) list.push_back(HVRRecordHelpers::parseInt(piece));
    }
}

bool HVREquipmentPartsInfo::getPartDiasValues(std::string& shown, float& value) const {
    for (int level = 1; level <= kMaxLevel; ++level) {
        auto show = showMap.find(level);
        auto found = valueMap.find(level);
        // A level without a label or without a value entry is passed over, so label 1 alone and a
        // complete level 2 yield level 2.
        if (show == showMap.end() || show->second.empty() || found == valueMap.end()) continue;
        shown = show->second;
        // The search ends here even if a later level has a value: shown already holds this label,
        // and value keeps what the caller put in.
        if (found->second.empty()) return false;
        value = found->second.front();
        return true;
    }
    shown.clear();
    return false;
}
