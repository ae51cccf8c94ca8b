/*
 * Holds one row of a donation ranking and rewrites it from a server dictionary. The refresh time
 * is taken from the row or, failing that, from the list, and is then moved to the world clock.
 */
#include "model/HVRAllianceDonateInfo.h"

#include <cmath>

#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"

using R = HVRDictReader;

HVRAllianceDonateInfo* HVRAllianceDonateInfo::create() {
    auto* info = new HVRAllianceDonateInfo();
    return engine::autoreleasedOrNull(info, info->init());
}

void HVRAllianceDonateInfo::update(const engine::Dictionary* d, double refreshTime) {
    playerName = R::getString(d, "name");
    uid = R::getString(d, "uid");
    donation = R::getInt(d, "donation");
    x = R::getInt(d, "x");
    y = R::getInt(d, "y");
    allianceHonor = R::getInt(d, "alliance_honor");
    pic = R::getString(d, "pic");
    rank = R::getInt(d, "rank");
    picVer = R::getInt(d, "picVer");
    // The entry's own refresh time (milliseconds) before the list's.
    if (R::hasNumber(d, "refreshTime")) refreshTime = R::getDouble(d, "refreshTime") / 1000;
    // Both comparisons are false for NaN, and the upper bound keeps the cast to int64_t in range.
    // A row sent with 1500000 ms is converted from 1500 s; a zero or negative time gives 0.
    bool valid = refreshTime > 0 && refreshTime < 9.0e15;
    time = valid ? static_cast<double>(HVRGlobalData::shared()->changeTime(static_cast<int64_t>(refreshTime))) : 0;
}
