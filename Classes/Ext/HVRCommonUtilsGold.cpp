#include <cmath>

#include "Ext/HVRCommonUtils.h"
#include "model/HVRGlobalData.h"

int HVRCommonUtils::getGoldByTime(int seconds) {
    if (seconds <= 0) return 0;
    const std::map<std::string, float>& cdGold = HVRGlobalData::shared()->goldByTimeTable.cdGold;
    auto value = [&cdGold](const char* key) {
        auto it = cdGold.find(key);
        return it == cdGold.end() ? 0.0f : it->second;
    };
    const float k1 = value("k1");
    const float k2 = value("k2");
    // A table without k1 ("cd_gold" missing) would divide by zero: the price is then the least one.
    if (!(k1 > 0)) return 1;
    const float hours = static_cast<float>(seconds / 3600.0);
    const float divisor = k1 * powf(hours, k2 / 100);
    if (!(divisor > 0) || !std::isfinite(divisor)) return 1;
    const float gold = static_cast<float>(seconds) / divisor;
    if (!std::isfinite(gold) || gold < 1) return 1;
    if (gold >= 2147483647.0f) return 2147483647;
    return static_cast<int>(gold);
}

bool HVRCommonUtils::isRechargeAble() {
    const HVRGlobalData* data = HVRGlobalData::shared();
    if (data->publishRegion == "common") return false;
    if (data->publishRegion == "wesmoor") return data->rechargeAble;
    return true;
}
