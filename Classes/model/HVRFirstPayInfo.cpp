#include "model/HVRFirstPayInfo.h"

void HVRFirstPayInfo::parse(const engine::Dictionary* d) {
    state = 0;
    rewards = d ? dynamic_cast<engine::Array*>(d->objectForKey("firstPayReward")) : nullptr;
}
