#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// The reward fly-in of a server reply: its items' pictures fly into the heads-up display. For now
// the node keeps the reply it is handed, on the running scene under kName; the flight comes with
// the reward flights.
class FlyReward : public engine::Node {
public:
    static constexpr const char* kName = "FlyReward";

    // Made and put on the running scene (when there is one) with the reply; a null reply is kept
    // as none.
    static FlyReward* create(engine::Dictionary* reply);
    engine::Dictionary* getReward() const { return m_reward.get(); }
    std::string getDescription() const override { return "FlyReward"; }

private:
    FlyReward() = default;
    HVRSafeObject<engine::Dictionary> m_reward;
};
