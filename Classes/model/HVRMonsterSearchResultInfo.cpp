/*
 * Reads one search result into a record. "t" and "time" are overwritten on each call, while other
 * absent keys leave the earlier value, so a reused record can mix two results.
 */
#include "model/HVRMonsterSearchResultInfo.h"

#include "model/HVRDictReader.h"

HVRMonsterSearchResultInfo* HVRMonsterSearchResultInfo::create() {
    return engine::autoreleasedOrNull(new HVRMonsterSearchResultInfo(), true);
}

void HVRMonsterSearchResultInfo::setInfo(const engine::Dictionary* d) {
    using R = HVRDictReader;
    t = R::getInt(d, "t");
    time = R::getInt(d, "time");
    R::readIfNumber(d, "fr", fr);
    R::readIfNumber(d, "wp", wp);
    R::readIfNumber(d, "exp", exp);
    R::readIfValue(d, "itemId", itemId);
    // Stored without a type check, so a reader has to cast it.
    if (R::has(d, "dead")) dead = d->objectForKey("dead");
    R::readIfValue(d, "npcId", npcId);
    R::readIfValue(d, "fid", fid);
    R::readIfValue(d, "resType", resType);
    R::readIfValue(d, "resValue", resValue);
    R::readIfValue(d, "armyId", armyId);
    if (R::has(d, "fightflag")) fightflag = R::getBool(d, "fightflag");
}
