#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// The first-purchase reward; the game data holds one by value.
class HVRFirstPayInfo : public engine::Ref {
public:
    // From the login data: state 0, rewards "firstPayReward" when it is an array, else none.
    void parse(const engine::Dictionary* loginData);

    int state = 0;                         ///< 0 until the reward is taken
    HVRSafeObject<engine::Array> rewards;  ///< "firstPayReward", or null
};
