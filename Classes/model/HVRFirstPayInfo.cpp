/*
 * Reads the reward list from the login data; each parse also puts the state back to 0.
 */
#include "model/HVRFirstPayInfo.h"

HVRFirstPayInfo* HVRFirstPayInfo::create() {
    auto* info = new HVRFirstPayInfo();
    return engine::autoreleasedOrNull(info, info->init());
}

void HVRFirstPayInfo::parse(const engine::Dictionary* d) {
    state = 0;
    rewards = d ? dynamic_cast<engine::Array*>(d->objectForKey("firstPayReward")) : nullptr;
}
