#pragma once

#include "controller/HVRGuideTarget.h"
#include "view/dialog/HVRBaseDialog.h"

// A general's information; its pages come with the generals.
class HVRGeneralInfoDlg : public HVRBaseDialog, public HVRGuideTarget {
public:
    static HVRGeneralInfoDlg* create();
    // Fades the dialog out (the main screen's back button); counted until the fade comes.
    void fadeOut() { ++m_fadeOuts; }
    int fadeOuts() const { return m_fadeOuts; }
    std::string getDescription() const override { return "HVRGeneralInfoDlg"; }

    // --- the tutorial's targets: none until the content comes ---
    engine::Node* getGuideNode(const std::string& code) const { (void)code; return nullptr; }
    // Answers the general's codes ("XQ_...").
    engine::Node* getGuideTargetNode(const std::string& area) const override {
        return argumentOf(area, "XQ").empty() ? nullptr : getGuideNode(area);
    }
    bool isGuideTargetReady() const override { return isAniComplete(); }
    bool guideAutoClick(const std::string& param) override { (void)param; return false; }

private:
    HVRGeneralInfoDlg() = default;
    int m_fadeOuts = 0;
};
