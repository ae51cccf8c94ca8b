#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSeam.h"

// What the records ask of the reward controller: the reward records of a "|"-separated reward
// text. The reward controller attaches itself for its lifetime.
class HVRRewardTextSeam : public HVRSeam<HVRRewardTextSeam> {
public:
    // The records of the text, autoreleased; never null.
    virtual engine::Array* getBossReward(const std::string& rewards) const = 0;

    // Through the attached controller; an empty array when none is attached.
    static engine::Array* bossReward(const std::string& rewards) {
        HVRRewardTextSeam* seam = current();
        engine::Array* records = seam ? seam->getBossReward(rewards) : nullptr;
        return records ? records : engine::Array::create();
    }

protected:
    ~HVRRewardTextSeam() = default;
};
