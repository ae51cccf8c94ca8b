#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// The first-purchase reward; the game data holds one by value.
class HVRFirstPayInfo : public engine::Ref {
public:
    static HVRFirstPayInfo* create();
    bool init() { return true; }

    // From the login data: state 0, rewards "firstPayReward" when it is an array, else none.
    void parse(const engine::Dictionary* loginData);

    // The reward state; the first-purchase reward reply sets 1.
    int getrewardStatus() const { return state; }
    void setrewardStatus(int status) { state = status; }
    // The rewards the first-purchase views show; null when none were sent.
    engine::Array* getReward() const { return rewards.get(); }

    int state = 0;                         ///< 0 until the reward is taken
    HVRSafeObject<engine::Array> rewards;  ///< "firstPayReward", or null
};
