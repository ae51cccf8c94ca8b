#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The upgrade dialog of a building; its rows come with the upgrade dialogs.
class HVRUpgradeBuildingDlg : public HVRBaseDialog {
public:
    static constexpr const char* kLayout = "QELUpgrade";

    static HVRUpgradeBuildingDlg* create(int buildingKey, int kind);
    int getBuildingKey() const { return m_buildingKey; }
    int getKind() const { return m_kind; }
    std::string getDescription() const override { return "HVRUpgradeBuildingDlg"; }

private:
    HVRUpgradeBuildingDlg() = default;
    int m_buildingKey = 0;
    int m_kind = 0;
};
