#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The online reward's pop-up the city's reward button opens; its content comes with the online reward.
class HVRTimeRwdDlg : public HVRBaseDialog {
public:
    static HVRTimeRwdDlg* create();
    std::string getDescription() const override { return "HVRTimeRwdDlg"; }

private:
    HVRTimeRwdDlg() = default;
};
