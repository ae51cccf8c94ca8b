/*
 * Makes rows for a ranking list and fills them from server entries. A row starts empty and
 * autoreleased; update tests "power" before its first write, so a refused entry leaves the row
 * untouched.
 */
#include "model/HVRPlayerRankInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

HVRPlayerRankInfo* HVRPlayerRankInfo::create() {
    auto* row = new HVRPlayerRankInfo();
    return engine::autoreleasedOrNull(row, row->init());
}

bool HVRPlayerRankInfo::update(const engine::Dictionary* d, double) {
    if (!R::hasNumber(d, "power")) return false;
    allianceName = R::getString(d, "alliancename");
    abbr = R::getString(d, "abbr");
    uid = R::getString(d, "uid");
    pic = R::getString(d, "pic");
    name = R::getString(d, "name");
    power = HVRRecordHelpers::toUnsigned(R::getDouble(d, "power"));
    armyKill = HVRRecordHelpers::toUnsigned(R::getDouble(d, "armyKill"));
    level = R::getInt(d, "level");
    picVer = R::getInt(d, "picVer");
    // A reused row keeps its former faction and honour when these keys are missing, unlike the
    // fields above, which are overwritten.
    R::readIfValue(d, "shili", shili);
    R::readIfValue(d, "honor", honor);
    return true;
}
