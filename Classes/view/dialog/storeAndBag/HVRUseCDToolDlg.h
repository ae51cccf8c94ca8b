#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The speed-up item picker of a running countdown; its content comes with the bag.
class HVRUseCDToolDlg : public HVRBaseDialog {
public:
    static HVRUseCDToolDlg* create();
    std::string getDescription() const override { return "HVRUseCDToolDlg"; }

private:
    HVRUseCDToolDlg() = default;
};
