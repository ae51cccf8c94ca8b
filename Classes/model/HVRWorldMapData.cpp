#include "model/HVRWorldMapData.h"

#include "model/HVRClock.h"

engine::Vec2 HVRWorldMapData::tileOfIndex(int index) {
    if (index < 1 || index > kMapWidth * kMapWidth) return engine::Vec2(-1, -1);
    return engine::Vec2(static_cast<float>((index - 1) % kMapWidth), static_cast<float>((index - 1) / kMapWidth));
}

double HVRWorldMapData::getTime() const {
    return static_cast<double>(HVRClock::deviceMilliseconds()) + m_timeOffset;
}

void HVRWorldMapData::resetTime(double serverMilliseconds) {
    m_timeOffset = serverMilliseconds - static_cast<double>(HVRClock::deviceMilliseconds());
}
