#pragma once

#include "Ext/HVRSingleton.h"

#include <string>

// Rewards: their shown names and pictures.
class HVRRewardController {
public:
    HVR_SINGLETON(HVRRewardController, getInstance, purgeData)

    // The shown name of a reward: the resource name for types 0 to 4, else empty.
    std::string getNameByType(int type, int value) const;

private:
    HVRRewardController() = default;
};
