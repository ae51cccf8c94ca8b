#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The incoming-enemy list of the watchtower; its rows come with the incoming-enemy list.
class HVREnemyInfoListDlg : public HVRBaseDialog {
public:
    static HVREnemyInfoListDlg* create(int buildingKey);
    int getBuildingKey() const { return m_buildingKey; }
    std::string getDescription() const override { return "HVREnemyInfoListDlg"; }

    // --- the tutorial's targets: none until the content comes ---
    engine::Node* getFakeCellGuideNode() const { return nullptr; }

private:
    HVREnemyInfoListDlg() = default;
    int m_buildingKey = 0;
};
