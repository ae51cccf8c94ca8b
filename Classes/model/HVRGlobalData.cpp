#include "model/HVRGlobalData.h"

#include <ctime>

namespace {
HVRGlobalData* g_globalData = nullptr;

int deviceSeconds() { return static_cast<int>(std::time(nullptr)); }
}  // namespace

HVRGlobalData* HVRGlobalData::shared() {
    if (!g_globalData) g_globalData = new HVRGlobalData();
    return g_globalData;
}

void HVRGlobalData::purgeData() {
    if (g_globalData) g_globalData->release();
    g_globalData = nullptr;
}

int HVRGlobalData::getTimeStamp() const { return serverTimeAtSync + (deviceSeconds() - localTimeAtSync); }

int HVRGlobalData::getWorldTime() const { return getTimeStamp() + timeZoneHours * 3600; }

int64_t HVRGlobalData::changeTime(int64_t serverSeconds) const {
    if (serverSeconds <= 0) return 0;
    return serverSeconds + static_cast<int64_t>(timeZoneHours) * 3600;
}

void HVRGlobalData::setWorldTime(int timeZone, int serverTimeStamp) {
    timeZoneHours = timeZone;
    serverTimeAtSync = serverTimeStamp;
    localTimeAtSync = deviceSeconds();
}
