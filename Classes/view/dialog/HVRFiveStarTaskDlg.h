#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The five-star rating prompt; its content comes with the praise quests.
class HVRFiveStarTaskDlg : public HVRBaseDialog {
public:
    static HVRFiveStarTaskDlg* create();
    std::string getDescription() const override { return "HVRFiveStarTaskDlg"; }

private:
    HVRFiveStarTaskDlg() = default;
};
