#pragma once

#include <ctime>

#include "model/HVRClock.h"

// Fixes the device clock at the hour and minute of today's local time (the city's day and night
// follow the local hour).
inline void setLocalTime(int hour, int minute = 0) {
    const std::time_t now = static_cast<std::time_t>(HVRClock::deviceSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = 0;
    local.tm_isdst = -1;
    HVRClock::setDeviceTime(static_cast<int64_t>(std::mktime(&local)));
}
