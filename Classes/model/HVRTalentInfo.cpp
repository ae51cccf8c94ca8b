/*
 * Turns a database item into a talent and tests its opening condition against the shared talent
 * table. The condition is kept as text and split at each test, so the answer follows the table's
 * current levels.
 */
#include "model/HVRTalentInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRTalentTable.h"

using R = HVRDictReader;
namespace H = HVRRecordHelpers;

HVRTalentInfo* HVRTalentInfo::create(const engine::Dictionary* item) {
    return engine::autoreleasedOrNull(new HVRTalentInfo(item), true);
}

HVRTalentInfo::HVRTalentInfo(const engine::Dictionary* d) {
    if (!d) return;
    id = R::getInt(d, "id");
    levelMax = R::getInt(d, "levelmax");
    effect = R::getInt(d, "effect");
    open = R::getString(d, "open");
    relation = R::getString(d, "relation");
    std::vector<std::string> site = H::split(R::getString(d, "site"), ",");
    // "3,5" gives column 3 and row 5; a single number leaves the row at 0.
    if (!site.empty()) siteColumn = H::parseInt(site[0]);
    if (site.size() > 1) siteRow = H::parseInt(site[1]);
    for (const std::string& piece : H::split(R::getString(d, "value"), ";")) values.push_back(H::parseInt(piece));
}

bool HVRTalentInfo::isOpenConditionMet() const {
    const HVRTalentTable* talents = HVRTalentTable::shared();
    for (const std::string& entry : H::split(open, "|")) {
        std::vector<std::string> parts = H::split(entry, ";");
        if (parts.size() < 2) continue;
        // With "101;3|102;1", talent 101 at level 2 already fails the whole condition.
        if (talents->getTalentLevel(H::parseInt(parts[0])) < H::parseInt(parts[1])) return false;
    }
    return true;
}
