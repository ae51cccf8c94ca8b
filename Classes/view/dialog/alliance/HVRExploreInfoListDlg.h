#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The watch tower's explore list; its content comes with the alliance war.
class HVRExploreInfoListDlg : public HVRBaseDialog {
public:
    static HVRExploreInfoListDlg* create(int buildingKey);
    int getBuildingKey() const { return m_buildingKey; }
    std::string getDescription() const override { return "HVRExploreInfoListDlg"; }

private:
    HVRExploreInfoListDlg() = default;
    int m_buildingKey = 0;
};
