#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The item use window; its content comes with the bag.
class HVRUseToolDlg : public HVRBaseDialog {
public:
    static HVRUseToolDlg* create();
    std::string getDescription() const override { return "HVRUseToolDlg"; }

private:
    HVRUseToolDlg() = default;
};
