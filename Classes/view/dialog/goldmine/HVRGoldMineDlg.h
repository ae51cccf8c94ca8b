#pragma once

#include "controller/HVRGuideTarget.h"
#include "view/dialog/HVRBaseDialog.h"

// The friends' gold mine the city's gold mine opens; its content comes with the gold mine.
class HVRGoldMineDlg : public HVRBaseDialog, public HVRGuideTarget {
public:
    static HVRGoldMineDlg* create();
    std::string getDescription() const override { return "HVRGoldMineDlg"; }

    // --- the tutorial's targets: none until the content comes ---
    engine::Node* getGoldMineGuideNode() const { return nullptr; }
    // Answers "goldmine_go".
    engine::Node* getGuideTargetNode(const std::string& area) const override {
        return area == "goldmine_go" ? getGoldMineGuideNode() : nullptr;
    }
    bool isGuideTargetReady() const override { return isAniComplete(); }
    bool guideAutoClick(const std::string& param) override { (void)param; return false; }

private:
    HVRGoldMineDlg() = default;
};
