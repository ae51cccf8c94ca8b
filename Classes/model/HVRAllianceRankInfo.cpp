/*
 * Creates ranking rows and fills them from a dictionary; the texts and member count are
 * overwritten on every update, while icon, fightpower, armyKill, shili and honor keep their value
 * when their key is absent.
 */
#include "model/HVRAllianceRankInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

HVRAllianceRankInfo* HVRAllianceRankInfo::create() {
    auto* info = new HVRAllianceRankInfo();
    return engine::autoreleasedOrNull(info, info->init());
}

void HVRAllianceRankInfo::update(const engine::Dictionary* d) {
    allianceName = R::getString(d, "alliancename");
    abbr = R::getString(d, "abbr");
    uid = R::getString(d, "uid");
    R::readIfPresent(d, "icon", icon);
    leader = R::getString(d, "leader");
    // A double holds every uint32_t value exactly, so 3000000000, too large for an int, still
    // fits.
    if (R::has(d, "fightpower")) fightpower = HVRRecordHelpers::toUnsigned(R::getDouble(d, "fightpower"));
    nums = R::getInt(d, "nums");
    if (R::has(d, "armyKill")) armyKill = HVRRecordHelpers::toUnsigned(R::getDouble(d, "armyKill"));
    R::readIfPresent(d, "shili", shili);
    R::readIfPresent(d, "honor", honor);
}
