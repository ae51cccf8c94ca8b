#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The details of a building; its table comes with the building dialogs.
class HVRBuildingInfoDlg : public HVRBaseDialog {
public:
    static constexpr const char* kLayout = "QELResBuildView";

    static HVRBuildingInfoDlg* create(int buildingKey);
    int getBuildingKey() const { return m_buildingKey; }
    std::string getDescription() const override { return "HVRBuildingInfoDlg"; }

private:
    HVRBuildingInfoDlg() = default;
    int m_buildingKey = 0;
};
