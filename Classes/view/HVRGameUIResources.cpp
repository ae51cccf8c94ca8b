#include <algorithm>
#include <cmath>

#include "Ext/HVRNumberText.h"
#include "model/HVRGlobalData.h"
#include "view/HVRGameUI.h"

using namespace engine;

namespace {
constexpr float kCountInterval = 0.05f;
// Counters stay far from the limits of long so a step never wraps.
constexpr long kCounterLimit = 1000000000000000L;
constexpr double kPowerLimit = 1.0e15;

long clampCounter(long v) { return std::max(-kCounterLimit, std::min(v, kCounterLimit)); }
long shownPower(double power) { return static_cast<long>(std::max(0.0, std::min(power, kPowerLimit))); }
}  // namespace

HVRGameUIGold* HVRGameUIGold::create(long gold) {
    auto* counter = new HVRGameUIGold();
    counter->init();
    counter->autorelease();
    counter->m_targetValue = counter->m_shownValue = std::max(0L, clampCounter(gold));
    counter->m_goldText = CC_CMDITOAL(counter->m_shownValue);
    return counter;
}

void HVRGameUIGold::setGoldValue(long v) {
    m_targetValue = clampCounter(v);
    if (m_targetValue < 0 || m_targetValue == m_shownValue || m_counting) return;
    m_counting = true;
    stopAllActions();
    runAction(RepeatForever::create(Sequence::create({ScaleTo::create(0.1f, 0.95f), ScaleTo::create(0.1f, 1.15f)})));
    schedule([this](float dt) { playAnimation(dt); }, kCountInterval, "gold_count");
}

void HVRGameUIGold::playAnimation(float) {
    // A negative target set while counting counts to 0.
    const long target = std::max(0L, m_targetValue);
    const long diff = target - m_shownValue;
    if (diff == 0) {
        stopAllActions();
        setScale(1.0f);
        m_counting = false;
        unschedule("gold_count");
        return;
    }
    const long distance = diff < 0 ? -diff : diff;
    long step = 1;
    if (distance >= 26) step = distance / 2;
    else if (distance >= 16) step = 5;
    m_shownValue += diff < 0 ? -step : step;
    m_goldText = CC_CMDITOAL(m_shownValue);
}

int HVRGameUI::powerPulses(long n) {
    if (n > 17) return 9;
    return static_cast<int>(std::max(1L, (n + 1) / 2));
}

long HVRGameUI::powerStepFor(long n, int pulses) { return std::max(1L, n / (2L * std::max(1, pulses))); }

void HVRGameUI::controllerPowerAni() {
    HVRGlobalData* data = HVRGlobalData::shared();
    m_powerAniRunning = true;
    data->currentPower = data->playerInfo.getTotalPower();
    m_powerTo = std::min(data->currentPower, kPowerLimit);
    m_powerFrom = std::min(data->previousPower, kPowerLimit);
    if (m_powerFrom < 1 && m_pendingPowerGain > 0) m_powerFrom = std::max(1.0, m_powerTo - m_pendingPowerGain);
    const long rise = static_cast<long>(std::max(0.0, m_powerTo - m_powerFrom));
    m_powerPulses = powerPulses(rise);
    m_powerStep = powerStepFor(rise, m_powerPulses);
    const float countTime = 0.05f + 0.2f * static_cast<float>(m_powerPulses);
    unschedule("power_count");
    schedule([this](float dt) { playPowerAni(dt); }, kCountInterval, "power_count");
    scheduleOnce([this](float) { playPowerAniEnd(); }, countTime + 0.3f, "power_end");
    scheduleOnce([this](float) { playPowerAniEnd2(); }, countTime + 0.6f, "power_end2");
}

void HVRGameUI::playPowerAni(float) {
    if (m_powerFrom < m_powerTo) {
        m_powerFrom += static_cast<double>(m_powerStep);
        m_powerText = CC_CMDITOAL(shownPower(m_powerFrom));
        return;
    }
    m_powerTo = std::max(std::min(HVRGlobalData::shared()->playerInfo.getTotalPower(), kPowerLimit), m_powerTo);
    m_powerFrom = m_powerTo;
    m_powerText = CC_CMDITOAL(shownPower(m_powerFrom));
    unschedule("power_count");
    m_pendingPowerGain = 0;
}

void HVRGameUI::playPowerAniEnd() {
    m_powerText = CC_CMDITOAL(shownPower(HVRGlobalData::shared()->playerInfo.getTotalPower()));
    unschedule("power_count");
    m_pendingPowerGain = 0;
}

void HVRGameUI::playPowerAniEnd2() {
    const long shown = shownPower(HVRGlobalData::shared()->playerInfo.getTotalPower());
    m_powerText = CC_CMDITOAL(shown);
    m_powerAniRunning = false;
    HVRGlobalData::shared()->previousPower = static_cast<double>(shown);
}
