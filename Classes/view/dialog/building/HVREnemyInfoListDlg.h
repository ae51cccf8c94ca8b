#pragma once

#include "controller/HVRGuideTarget.h"
#include "view/dialog/HVRBaseDialog.h"

// The incoming-enemy list of the watchtower; its rows come with the incoming-enemy list.
class HVREnemyInfoListDlg : public HVRBaseDialog, public HVRGuideTarget {
public:
    static HVREnemyInfoListDlg* create(int buildingKey);
    int getBuildingKey() const { return m_buildingKey; }
    std::string getDescription() const override { return "HVREnemyInfoListDlg"; }

    // --- the tutorial's targets: none until the content comes ---
    engine::Node* getFakeCellGuideNode() const { return nullptr; }
    // Answers "close_watch".
    engine::Node* getGuideTargetNode(const std::string& area) const override {
        return area == "close_watch" ? getFakeCellGuideNode() : nullptr;
    }
    bool isGuideTargetReady() const override { return isAniComplete(); }
    bool guideAutoClick(const std::string& param) override { (void)param; return false; }

private:
    HVREnemyInfoListDlg() = default;
    int m_buildingKey = 0;
};
