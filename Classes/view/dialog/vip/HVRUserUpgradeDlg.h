#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The lord level-up dialog; its content comes with the player profile.
class HVRUserUpgradeDlg : public HVRBaseDialog {
public:
    static HVRUserUpgradeDlg* create();
    std::string getDescription() const override { return "HVRUserUpgradeDlg"; }

private:
    HVRUserUpgradeDlg() = default;
};
