#include "model/HVRAllianceRankInfo.h"

#include <cmath>

#include "model/HVRDictReader.h"

using R = HVRDictReader;

namespace {

// A non-negative count with the fraction dropped, clamped to 32 bits.
uint32_t toUnsigned(double value) {
    if (!(value > 0)) return 0;
    if (value >= 4294967295.0) return UINT32_MAX;
    return static_cast<uint32_t>(value);
}

}  // namespace

HVRAllianceRankInfo* HVRAllianceRankInfo::create() {
    auto* info = new HVRAllianceRankInfo();
    return engine::autoreleasedOrNull(info, info->init());
}

void HVRAllianceRankInfo::update(const engine::Dictionary* d) {
    allianceName = R::getString(d, "alliancename");
    abbr = R::getString(d, "abbr");
    uid = R::getString(d, "uid");
    if (R::has(d, "icon")) icon = R::getString(d, "icon");
    leader = R::getString(d, "leader");
    if (R::has(d, "fightpower")) fightpower = toUnsigned(R::getDouble(d, "fightpower"));
    nums = R::getInt(d, "nums");
    if (R::has(d, "armyKill")) armyKill = toUnsigned(R::getDouble(d, "armyKill"));
    if (R::has(d, "shili")) shili = R::getInt(d, "shili");
    if (R::has(d, "honor")) honor = R::getInt(d, "honor");
}
