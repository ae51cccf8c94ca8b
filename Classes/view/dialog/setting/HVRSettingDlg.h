#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The settings; their pages come with the account and settings.
class HVRSettingDlg : public HVRBaseDialog {
public:
    static HVRSettingDlg* create();
    std::string getDescription() const override { return "HVRSettingDlg"; }

private:
    HVRSettingDlg() = default;
};
