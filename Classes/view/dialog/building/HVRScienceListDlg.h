#pragma once

#include "controller/HVRGuideTarget.h"
#include "view/dialog/HVRBaseDialog.h"

// The research list of a research building; its list comes with the research dialogs.
class HVRScienceListDlg : public HVRBaseDialog, public HVRGuideTarget {
public:
    static HVRScienceListDlg* create();
    // The list of the research building with that key.
    static HVRScienceListDlg* create(int buildingKey);
    int getBuildingKey() const { return m_buildingKey; }
    // Plays the closing animation (the main screen's back button); counted until it comes.
    void playCloseAnimation() { ++m_closeAnimations; }
    int closeAnimations() const { return m_closeAnimations; }
    std::string getDescription() const override { return "HVRScienceListDlg"; }

    // --- the tutorial's targets: none until the content comes ---
    engine::Node* getGuideNode(const std::string& scienceId) const { (void)scienceId; return nullptr; }
    // Answers the research list's codes ("SC1_<science>").
    engine::Node* getGuideTargetNode(const std::string& area) const override {
        const std::string science = argumentOf(area, "SC1");
        return science.empty() ? nullptr : getGuideNode(science);
    }
    bool isGuideTargetReady() const override { return isAniComplete(); }
    bool guideAutoClick(const std::string& param) override { (void)param; return false; }

private:
    HVRScienceListDlg() = default;
    int m_closeAnimations = 0;
    int m_buildingKey = 0;
};
