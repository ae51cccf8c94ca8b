#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The alliance management grid; it comes with the alliance management screens.
class HVRAllianceFunDlg : public HVRBaseDialog {
public:
    static HVRAllianceFunDlg* create();
    std::string getDescription() const override { return "HVRAllianceFunDlg"; }

private:
    HVRAllianceFunDlg() = default;
};
