#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The city status: the running buffs; its content comes with the city dialogs.
class HVRCityStatusDlg : public HVRBaseDialog {
public:
    static HVRCityStatusDlg* create();
    std::string getDescription() const override { return "HVRCityStatusDlg"; }

private:
    HVRCityStatusDlg() = default;
};
