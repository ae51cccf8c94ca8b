/*
 * Extends the shared part fields with the workshop's own ones, then follows the recipe id to the
 * database item that holds fuel, time and materials.
 */
#include "model/HVREquipmentInfo.h"

#include <algorithm>

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

namespace {

constexpr int kMaxSockets = 4;

}  // namespace

HVREquipmentInfo::HVREquipmentInfo(const engine::Dictionary* d) : HVREquipmentPartsInfo(d) {
    if (!d) return;
    suitId = R::getInt(d, "suitId");
    position = R::getInt(d, "position");
    isCore = R::getInt(d, "isCore");
    heroLevelLimit = R::getInt(d, "heroLevelLimit");
    timeSecLimit = R::getInt64(d, "timeSecLimit");
    equipMakeId = R::getInt(d, "equipMakeId");
    // Clamped to the range of sockets: -1 becomes 0 and 7 becomes 4.
    socketCount = std::min(std::max(R::getInt(d, "socketCount"), 0), kMaxSockets);
    parseCost(equipMakeId);
}

void HVREquipmentInfo::parseCost(int makeId) {
    engine::Dictionary* item = HVRRecordHelpers::dbItem(std::to_string(makeId));
    // An empty dictionary means there is no such recipe. Returning before the clears keeps the
    // recipe read earlier.
    if (item->count() == 0) return;
    resourceId = R::getInt(item, "resourceId");
    resourceNum = R::getInt64(item, "resourceNum");
    comsumeTimeSec = R::getInt64(item, "comsumeTimeSec");
    materialSeriesIds.clear();
    materialCounts.clear();
    for (int i = 1; i <= kMaxMaterials; ++i) {
        std::string key = "materialSeriesId" + std::to_string(i);
        if (!R::has(item, key)) break;
        int series = R::getInt(item, key);
        materialSeriesIds.push_back(series);
        // A new series starts at 0 through operator[]. Slots 5, 9, 5 give the ids in that order
        // and the counts 5 to 2 and 9 to 1.
        ++materialCounts[series];
    }
}
