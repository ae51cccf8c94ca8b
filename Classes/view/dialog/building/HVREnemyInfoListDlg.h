#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The watch tower's list of incoming marches; its content comes with the city dialogs.
class HVREnemyInfoListDlg : public HVRBaseDialog {
public:
    static HVREnemyInfoListDlg* create(int buildingKey);
    int getBuildingKey() const { return m_buildingKey; }
    std::string getDescription() const override { return "HVREnemyInfoListDlg"; }

private:
    HVREnemyInfoListDlg() = default;
    int m_buildingKey = 0;
};
