#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// The score activity: its phases, targets and rewards.
class HVRActivityEventInfo : public engine::Ref {
public:
    HVRActivityEventInfo();

    void parse(const engine::Dictionary* dict);
    // Clears the times, the texts and the reward arrays.
    void reset();

    int readyTime = 0;                              ///< "readyTime", world clock
    int beginTime = 0;                              ///< "beginTime", world clock
    int endTime = 0;                                ///< "endTime", world clock
    std::string id;                                 ///< "id"
    HVRSafeObject<engine::Array> events;            ///< "events"
    HVRSafeObject<engine::Array> target;            ///< "target"
    HVRSafeObject<engine::Array> reward;            ///< "reward"
    HVRSafeObject<engine::Array> rankReward;        ///< "rankReward"
    HVRSafeObject<engine::Array> totalRankReward;   ///< "totalRankReward"
    int curPhase = 0;                               ///< "curPhase"
    int maxPhase = 0;                               ///< "maxPhase"
};
