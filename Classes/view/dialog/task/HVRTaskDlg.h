#pragma once

#include "controller/HVRGuideTarget.h"
#include "view/dialog/HVRBaseDialog.h"

// The quest dialog the city's quest board opens; its lists come with the quests.
class HVRTaskDlg : public HVRBaseDialog, public HVRGuideTarget {
public:
    static HVRTaskDlg* create();
    std::string getDescription() const override { return "HVRTaskDlg"; }

    // --- the tutorial's targets: none until the content comes ---
    engine::Node* getGuideNode(const std::string& code) const { (void)code; return nullptr; }
    // Answers the quest codes ("AC_...").
    engine::Node* getGuideTargetNode(const std::string& area) const override {
        return argumentOf(area, "AC").empty() ? nullptr : getGuideNode(area);
    }
    bool isGuideTargetReady() const override { return isAniComplete(); }
    bool guideAutoClick(const std::string& param) override { (void)param; return false; }

private:
    HVRTaskDlg() = default;
};
