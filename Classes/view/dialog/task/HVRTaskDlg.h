#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The quest dialog the city's quest board opens; its lists come with the quests.
class HVRTaskDlg : public HVRBaseDialog {
public:
    static HVRTaskDlg* create();
    std::string getDescription() const override { return "HVRTaskDlg"; }

private:
    HVRTaskDlg() = default;
};
