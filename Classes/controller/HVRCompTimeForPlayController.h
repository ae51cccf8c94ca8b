#pragma once

#include "Ext/HVRSingleton.h"

#include <string>
#include <utility>
#include <vector>

// The 7-day task activities: which run and whether a reward waits in each.
class HVRCompTimeForPlayController {
public:
    HVR_SINGLETON(HVRCompTimeForPlayController, getInstance, purgeData)

    std::vector<std::pair<std::string, bool>> actRewardFlags;  ///< (activity id, reward waiting)

private:
    HVRCompTimeForPlayController() = default;
};
