#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The resource item use window; its content comes with the bag.
class HVRUseResToolDlg : public HVRBaseDialog {
public:
    static HVRUseResToolDlg* create();
    std::string getDescription() const override { return "HVRUseResToolDlg"; }

private:
    HVRUseResToolDlg() = default;
};
