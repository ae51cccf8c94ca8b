#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The tip that a building type is still locked; its content comes with the building dialogs.
class HVRUnlockBuildingTipDlg : public HVRBaseDialog {
public:
    static HVRUnlockBuildingTipDlg* create(int buildingType);
    int getBuildingType() const { return m_buildingType; }
    std::string getDescription() const override { return "HVRUnlockBuildingTipDlg"; }

private:
    HVRUnlockBuildingTipDlg() = default;
    int m_buildingType = 0;
};
