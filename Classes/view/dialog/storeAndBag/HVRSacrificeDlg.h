#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The wishing pool; its content comes with the store.
class HVRSacrificeDlg : public HVRBaseDialog {
public:
    static HVRSacrificeDlg* create();
    std::string getDescription() const override { return "HVRSacrificeDlg"; }

private:
    HVRSacrificeDlg() = default;
};
