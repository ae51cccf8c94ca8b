#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The research list of a research building; its list comes with the research dialogs.
class HVRScienceListDlg : public HVRBaseDialog {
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

private:
    HVRScienceListDlg() = default;
    int m_closeAnimations = 0;
    int m_buildingKey = 0;
};
