/*
 * Keeps the ranking lists and the player's own places in step with server replies. Each update
 * method stores the own place if it is a number, then hands the reply's array to rebuild with a
 * small function that makes one row per entry. The list arrays are created once in the constructor
 * and refilled in place, so a holder of such an array sees the new rows.
 */
#include "model/HVRRankListInfo.h"

#include "model/HVRAllianceRankInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVREquipmentRankInfo.h"
#include "model/HVRPlayerRankInfo.h"

using engine::Array;
using engine::Dictionary;
using R = HVRDictReader;

namespace {

// Empties the list, then appends one row per element made by `fill`, up to the first element that
// is no dictionary; `fill` answers null to leave an element out.
template <typename Fill>
void rebuild(Array* rows, Array* list, Fill fill) {
    // Emptying comes before the null check, so a reply without the array leaves an empty list
    // rather than the old rows.
    rows->removeAllObjects();
    if (!list) return;
    for (engine::Ref* element : *list) {
        auto* entry = dynamic_cast<Dictionary*>(element);
        // A malformed element ends the filling; the rows added before it stay.
        if (!entry) break;
        if (engine::Ref* row = fill(entry)) rows->addObject(row);
    }
}

}  // namespace

HVRRankListInfo::HVRRankListInfo()
    : allianceRanks(Array::create()),
      playerRanks(Array::create()),
      localEquipRanks(Array::create()),
      globalEquipRanks(Array::create()) {}

void HVRRankListInfo::updateAllianceRanks(const Dictionary* params) {
    R::readIfNumber(params, "selfRanking", selfAllianceRank);
    rebuild(allianceRanks.get(), R::findArray(params, "allianceRanking"), [](Dictionary* entry) -> engine::Ref* {
        HVRAllianceRankInfo* row = HVRAllianceRankInfo::create();
        if (row) row->update(entry);
        return row;
    });
}

void HVRRankListInfo::updatePlayerRanks(const Dictionary* params) {
    // Milliseconds become seconds once here, and every row of the reply gets the same refresh
    // time.
    const double refreshTime = R::getDouble(params, "refreshTime") / 1000;
    R::readIfNumber(params, "selfRanking", selfPlayerRank);
    rebuild(playerRanks.get(), R::findArray(params, "serverRanking"),
            [refreshTime](Dictionary* entry) -> engine::Ref* {
                HVRPlayerRankInfo* row = HVRPlayerRankInfo::create();
                // && binds tighter than ?:, so the row is returned only when it exists and update
                // accepted it; null makes rebuild skip the entry.
                return row && row->update(entry, refreshTime) ? row : nullptr;
            });
}

void HVRRankListInfo::updateEquipRanks(const Dictionary* params, int scope) {
    // Checked before anything is written, because the choices below treat every scope other than 0
    // as the list of all servers.
    if (scope != 0 && scope != 1) return;
    R::readIfNumber(params, "selfRanking", scope == 0 ? selfLocalEquipRank : selfGlobalEquipRank);
    rebuild((scope == 0 ? localEquipRanks : globalEquipRanks).get(), R::findArray(params, "serverRanking"),
            [](Dictionary* entry) -> engine::Ref* {
                HVREquipmentRankInfo* row = HVREquipmentRankInfo::create();
                return row && row->update(entry) && row->power != 0 ? row : nullptr;
            });
    (scope == 0 ? localEquipNeedsLoad : globalEquipNeedsLoad) = false;
}
