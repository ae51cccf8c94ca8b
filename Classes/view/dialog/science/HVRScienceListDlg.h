#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The research list of the research building; its content comes with the research dialogs.
class HVRScienceListDlg : public HVRBaseDialog {
public:
    static HVRScienceListDlg* create(int buildingKey);
    int getBuildingKey() const { return m_buildingKey; }
    std::string getDescription() const override { return "HVRScienceListDlg"; }

private:
    HVRScienceListDlg() = default;
    int m_buildingKey = 0;
};
