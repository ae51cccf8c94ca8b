#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The push-notice reward; its content comes with the rewards.
class HVRGCMRewardDlg : public HVRBaseDialog {
public:
    static HVRGCMRewardDlg* create();
    std::string getDescription() const override { return "HVRGCMRewardDlg"; }

private:
    HVRGCMRewardDlg() = default;
};
