#pragma once

#include "scene/building/HVRTimedStateNode.h"

// The prison's timer node (layout "PrisonState"): the countdown of a running gain period.
class PrisonGainUpdateNode : public HVRTimedStateNode {
public:
    static constexpr const char* kLayout = "PrisonState";

    static PrisonGainUpdateNode* create();
    ~PrisonGainUpdateNode() override;
    bool init() override;

protected:
    PrisonGainUpdateNode() = default;
    int secondsLeft() const override;
};
