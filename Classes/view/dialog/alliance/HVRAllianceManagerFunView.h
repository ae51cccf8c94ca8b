#pragma once

#include <cstdint>

#include "view/dialog/HVRBaseDialog.h"

// The panel of what the player may do with an alliance member; its buttons come with the alliance
// membership. So far it answers how long a leader must be away before being replaced.
class HVRAllianceManagerFunView : public HVRBaseDialog {
public:
    // The absence in seconds after which a leader of that power may be replaced: the time of
    // "Alliance_switch" (replaceTimes: k2, k4, k5) at the first power step (replaceSteps: k1, k3)
    // above the power, the last time when no step is above it; 0 without times.
    static int64_t getReplaceTime(int64_t power);

    std::string getDescription() const override { return "HVRAllianceManagerFunView"; }

private:
    HVRAllianceManagerFunView() = default;
};
