#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The VIP details; their content comes with the player profile and VIP.
class VipDetailView : public HVRBaseDialog {
public:
    static VipDetailView* create();
    std::string getDescription() const override { return "VipDetailView"; }

private:
    VipDetailView() = default;
};
