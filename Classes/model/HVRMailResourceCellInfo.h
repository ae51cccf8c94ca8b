#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRMailInfo.h"

// A mail of type 5: the folder of the gathering reports (HVRMailResourceInfo, newest first).
class HVRMailResourceCellInfo : public HVRMailInfo {
public:
    static constexpr int kMailType = 5;

    static HVRMailResourceCellInfo* create();
    // Makes the empty report list.
    bool init() override;
    // The mail (HVRMailInfo::parse; the folder keeps its kind), then each dictionary of the
    // "collect" list up to the first entry that is none; the newest report's first reward.
    void parse(const engine::Dictionary* mail) override;

    HVRSafeObject<engine::Array> reports;  ///< HVRMailResourceInfo records; never null after init
    int firstRewardType = 0;               ///< "t" of the newest report's first reward
    int firstRewardValue = 0;              ///< "v" of it
    bool hasReward = false;                ///< the newest report carries a reward

    std::string getDescription() const override { return "HVRMailResourceCellInfo"; }
};
