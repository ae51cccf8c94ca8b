#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The research list of a research building; its list comes with the research dialogs.
class HVRScienceListDlg : public HVRBaseDialog {
public:
    static HVRScienceListDlg* create();
    // Plays the closing animation (the main screen's back button); counted until it comes.
    void playCloseAnimation() { ++m_closeAnimations; }
    int closeAnimations() const { return m_closeAnimations; }
    std::string getDescription() const override { return "HVRScienceListDlg"; }

private:
    HVRScienceListDlg() = default;
    int m_closeAnimations = 0;
};
