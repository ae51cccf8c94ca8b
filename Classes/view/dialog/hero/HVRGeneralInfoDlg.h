#pragma once

#include "view/dialog/HVRBaseDialog.h"

// A general's information; its pages come with the generals.
class HVRGeneralInfoDlg : public HVRBaseDialog {
public:
    static HVRGeneralInfoDlg* create();
    // Fades the dialog out (the main screen's back button); counted until the fade comes.
    void fadeOut() { ++m_fadeOuts; }
    int fadeOuts() const { return m_fadeOuts; }
    std::string getDescription() const override { return "HVRGeneralInfoDlg"; }

    // --- the tutorial's targets: none until the content comes ---
    engine::Node* getGuideNode(const std::string& code) const { (void)code; return nullptr; }

private:
    HVRGeneralInfoDlg() = default;
    int m_fadeOuts = 0;
};
