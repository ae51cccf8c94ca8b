#include "scene/world/HVRWorldController.h"

#include "command/LoginFollowUpCommands.h"

#include "model/HVRClock.h"

void HVRWorldController::doWhenBackToGame(engine::Array*, bool) { ++m_backToGameCount; }

engine::Vec2 HVRWorldController::getPointByIndex(int index) const {
    if (index < 1 || index > kMapWidth * kMapWidth) return engine::Vec2(1, 1);
    return engine::Vec2(static_cast<float>((index - 1) % kMapWidth), static_cast<float>((index - 1) / kMapWidth));
}

double HVRWorldController::getTime() const {
    return static_cast<double>(HVRClock::deviceMilliseconds()) + m_timeOffset;
}

void HVRWorldController::resetTime(double serverMilliseconds) {
    m_timeOffset = serverMilliseconds - static_cast<double>(HVRClock::deviceMilliseconds());
}

void HVRWorldController::getServerList() { (new CrossServerListCommand())->sendAndRelease(); }
