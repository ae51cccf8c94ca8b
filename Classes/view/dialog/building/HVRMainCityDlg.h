#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The main building's information view; its content comes with the city dialogs.
class HVRMainCityDlg : public HVRBaseDialog {
public:
    static HVRMainCityDlg* create(int buildingKey);
    int getBuildingKey() const { return m_buildingKey; }
    std::string getDescription() const override { return "HVRMainCityDlg"; }

private:
    HVRMainCityDlg() = default;
    int m_buildingKey = 0;
};
