/*
 * Counts a displayed gold amount towards a target in timed steps while the icon and number pulse,
 * and queues notices meant for later days. Setting a value stores the target and starts a
 * repeating tick; each tick moves the shown value closer, and the tick that finds them equal stops
 * the pulse and unschedules itself. The counting flag keeps a second run from starting over a
 * running one.
 */
#include "view/HVRGameUIGold.h"

#include <algorithm>
#include <string>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRNumberText.h"
#include "controller/HVRBuildingController.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace {
constexpr float kCountInterval = 0.05f;
constexpr char kCountKey[] = "gold_count";
constexpr int kDay = 86400;
// Counters stay far from the limits of long so a step never wraps.
constexpr long kCounterLimit = 1000000000000000L;

long clampCounter(long v) { return std::max(-kCounterLimit, std::min(v, kCounterLimit)); }

void reminder(int id, int seconds, const char* textKey, const char* category) {
    // Clears a notice pending under this id, so building the counter again replaces it.
    HVRDevice::cancelNotice(id);
    HVRDevice::pushNotice(id, seconds, HVRRecordHelpers::text(textKey), "0", category);
}
}  // namespace

// Returns null if allocation or init fails. The result is autoreleased, so the caller must add it
// to a parent or retain it.
HVRGameUIGold* HVRGameUIGold::create(long gold) {
    auto* counter = new (std::nothrow) HVRGameUIGold();
    if (counter && counter->init(gold)) {
        counter->autorelease();
        return counter;
    }
    delete counter;
    return nullptr;
}

HVRGameUIGold::~HVRGameUIGold() = default;

bool HVRGameUIGold::init(long gold) {
    if (!Layer::init()) return false;
    // The label is bound through onAssignCCBMemberVariable, so the layout has to load before
    // showValue can write to it.
    CCBLoadFile(kLayout, this, this);
    m_targetValue = m_shownValue = std::max(0L, clampCounter(gold));
    m_counting = false;
    showValue();
    scheduleReminders();
    return true;
}

bool HVRGameUIGold::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_goldNum", engine::Label*, m_goldNum);
    HVR_BIND_MEMBER("m_goldIcon", engine::Sprite*, m_goldIcon);
    return false;
}

void HVRGameUIGold::scheduleReminders() {
    const bool early = HVRBuildingController::getInstance()->getMainCityLv(true) <= 3;
    reminder(kReminderId, kDay, early ? "77770100" : "77770110", early ? "23" : "24");
    // For n = 3 the id is 20151023 and the delay 259200 seconds. Day 2 gets no notice.
    for (int n = 3; n <= 6; ++n) reminder(kReminderId + n, kDay * n, "77770120", "25");
    for (int n = 7; n <= 29; ++n) reminder(kReminderId + n, kDay * n, "77770130", "26");
}

void HVRGameUIGold::showValue() {
    if (m_goldNum) m_goldNum->setString(CC_CMDITOAL(m_shownValue));
}

void HVRGameUIGold::setGoldValue(long v) {
    // The target is stored before the checks, so a call during a run redirects it: playAnimation
    // reads the target again on each tick.
    m_targetValue = clampCounter(v);
    if (m_targetValue < 0 || m_targetValue == m_shownValue || m_counting) return;
    m_counting = true;
    for (Node* node : {static_cast<Node*>(m_goldIcon.get()), static_cast<Node*>(m_goldNum.get())}) {
        if (!node) continue;
        node->runAction(RepeatForever::create(Sequence::create({ScaleTo::create(0.1f, 0.95f), ScaleTo::create(0.1f, 1.15f)})));
    }
    schedule([this](float dt) { playAnimation(dt); }, kCountInterval, kCountKey);
}

void HVRGameUIGold::playAnimation(float) {
    // A negative target set while counting counts to 0.
    const long target = std::max(0L, m_targetValue);
    const long diff = target - m_shownValue;
    if (diff == 0) {
        for (Node* node : {static_cast<Node*>(m_goldIcon.get()), static_cast<Node*>(m_goldNum.get())}) {
            if (!node) continue;
            node->stopAllActions();
            node->setScale(1.0f);
        }
        m_counting = false;
        unschedule(kCountKey);
        return;
    }
    const long distance = diff < 0 ? -diff : diff;
    // The step never exceeds the distance, so the count can't overshoot. From 0 to 100 it shows
    // 50, 75, 80, 85, then rises by 1 to 100; one more tick ends the run.
    long step = 1;
    if (distance >= 26) step = distance / 2;
    else if (distance >= 16) step = 5;
    m_shownValue += diff < 0 ? -step : step;
    showValue();
}
