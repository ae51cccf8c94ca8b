/*
 * Builds a suit definition from one database item, collecting its numbered keys into lists and
 * level maps.
 */
#include "model/HVREquipSuitInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

HVREquipSuitInfo::HVREquipSuitInfo(const engine::Dictionary* d) {
    if (!d) return;
    id = R::getInt(d, "id");
    name = R::getString(d, "name");
    description = R::getString(d, "description");
    image = R::getString(d, "image");
    isCore = R::getInt(d, "isCore");
    // Reading stops at the first gap: with equipId1, equipId2 and equipId4 the list holds two
    // pieces.
    for (int i = 1; i <= kMaxPieces && R::has(d, "equipId" + std::to_string(i)); ++i)
        equipIds.push_back(R::getInt(d, "equipId" + std::to_string(i)));
    for (int level = 1; level <= kMaxLevel && R::has(d, "show" + std::to_string(level)); ++level)
        showMap[level] = R::getString(d, "show" + std::to_string(level));
    // Labels, values and effects are counted separately, so a level can have a label but no value;
    // look levels up with find.
    for (int level = 1; level <= kMaxLevel && R::has(d, "value" + std::to_string(level)); ++level)
        valueMap[level] = R::getFloat(d, "value" + std::to_string(level));
    for (int level = 1; level <= kMaxLevel && R::has(d, "effect" + std::to_string(level)); ++level) {
        std::vector<std::string> pieces = HVRRecordHelpers::split(R::getString(d, "effect" + std::to_string(level)), "|");
        // Taking the reference creates the level's entry, so a level whose text yields no pieces
        // still exists with an empty list.
        std::vector<int>& list = effectMap[level];
        for (const std::string& piece : pieces) list.push_back(HVRRecordHelpers::parseInt(piece));
    }
}
