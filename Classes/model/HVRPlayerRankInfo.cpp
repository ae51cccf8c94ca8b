#include "model/HVRPlayerRankInfo.h"

#include "model/HVRDictReader.h"

using R = HVRDictReader;

namespace {

// A count with the fraction dropped, held in 32 unsigned bits: negative and not-a-number give 0,
// larger values the top.
uint32_t toUnsigned(double value) {
    if (!(value > 0)) return 0;
    if (value >= 4294967295.0) return UINT32_MAX;
    return static_cast<uint32_t>(value);
}

}  // namespace

HVRPlayerRankInfo* HVRPlayerRankInfo::create() {
    auto* row = new HVRPlayerRankInfo();
    return engine::autoreleasedOrNull(row, row->init());
}

void HVRPlayerRankInfo::update(const engine::Dictionary* d, double) {
    allianceName = R::getString(d, "alliancename");
    abbr = R::getString(d, "abbr");
    uid = R::getString(d, "uid");
    pic = R::getString(d, "pic");
    name = R::getString(d, "name");
    power = toUnsigned(R::getDouble(d, "power"));
    armyKill = toUnsigned(R::getDouble(d, "armyKill"));
    level = R::getInt(d, "level");
    picVer = R::getInt(d, "picVer");
    if (R::hasValue(d, "shili")) shili = R::getInt(d, "shili");
    if (R::hasValue(d, "honor")) honor = R::getInt(d, "honor");
}
