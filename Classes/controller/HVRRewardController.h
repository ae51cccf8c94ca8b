#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// Rewards: their shown names and pictures. Granting comes with the rewards; so far the reward
// lists handed over are kept.
class HVRRewardController {
public:
    HVR_SINGLETON(HVRRewardController, getInstance, purgeData)

    // The shown name of a reward: the resource name for types 0 to 4, else empty.
    std::string getNameByType(int type, int value) const;
    // Grants the reward records (shown flying with `show`) and answers their text; for now the
    // list is kept and the text is empty.
    std::string retReward(engine::Array* rewards, bool show);
    struct Granted {
        HVRSafeObject<engine::Array> rewards;  ///< null for no list
        bool show;
    };
    // The lists handed to retReward, oldest first.
    const std::vector<Granted>& grantedRewards() const { return m_granted; }

private:
    HVRRewardController() = default;
    std::vector<Granted> m_granted;
};
