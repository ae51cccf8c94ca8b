/*
 * Keeps the state of one month card. setServerInfo loads it, buyCard starts it, addTime counts a
 * reward day and resetCard reopens the reward; canReward decides the outcome of the last two.
 */
#include "model/HVRMonthCardInfo.h"

#include <cstdint>

#include "model/HVRDictReader.h"

using R = HVRDictReader;

HVRMonthCardInfo* HVRMonthCardInfo::create(const engine::Dictionary* dict) {
    return engine::autoreleasedOrNull(new HVRMonthCardInfo(dict), true);
}

HVRMonthCardInfo::HVRMonthCardInfo(const engine::Dictionary* dict) { setServerInfo(dict); }

void HVRMonthCardInfo::setServerInfo(const engine::Dictionary* d) {
    if (!d) {
        itemId.clear();
        times = 0;
        accepted = false;
        return;
    }
    itemId = R::getString(d, "itemId");
    times = R::getInt(d, "times");
    accepted = R::getBool(d, "accepted");
    R::readIfValue(d, "count", count);
    buy = R::getBool(d, "available");
    if (auto* rewards = dynamic_cast<engine::Array*>(d->objectForKey("reward"))) reward = rewards;
}

bool HVRMonthCardInfo::addTime() {
    // The cap keeps the increment from overflowing.
    if (times < INT32_MAX) ++times;
    // With count 30, going from 29 to 30 makes canReward false, so the card ends here.
    if (canReward()) {
        accepted = true;
    } else {
        buy = false;
        times = 0;
        accepted = false;
    }
    return canReward();
}

bool HVRMonthCardInfo::resetCard() {
    if (canReward()) accepted = false;
    return canReward();
}

void HVRMonthCardInfo::buyCard() {
    // A running card keeps its used days.
    if (buy) return;
    times = 0;
    accepted = false;
    buy = true;
}
