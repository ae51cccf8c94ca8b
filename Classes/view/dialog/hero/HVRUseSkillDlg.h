#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The skill dialog of the main screen's skill button; its skills come with the heroes.
class HVRUseSkillDlg : public HVRBaseDialog {
public:
    static HVRUseSkillDlg* create();
    std::string getDescription() const override { return "HVRUseSkillDlg"; }

private:
    HVRUseSkillDlg() = default;
};
