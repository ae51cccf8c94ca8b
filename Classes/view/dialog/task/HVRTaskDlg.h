#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The quest dialog the city's quest board opens; its lists come with the quests.
class HVRTaskDlg : public HVRBaseDialog {
public:
    static HVRTaskDlg* create();
    std::string getDescription() const override { return "HVRTaskDlg"; }

    // --- the tutorial's targets: none until the content comes ---
    engine::Node* getGuideNode(const std::string& code) const { (void)code; return nullptr; }

private:
    HVRTaskDlg() = default;
};
