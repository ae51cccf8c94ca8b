#pragma once

#include <string>

#include "Engine.h"

// A reward that arrives with a push notice.
struct HVRGCMRewardInfo {
    explicit HVRGCMRewardInfo(const engine::Dictionary* dict);

    std::string actId;     ///< "actId"
    std::string title;     ///< "title"
    std::string contents;  ///< "contents"
    std::string reward;    ///< "reward"
};
