#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The april-fool event the tavern's ring opens; its content comes with the events.
class HVRAprilFoolActDlg : public HVRBaseDialog {
public:
    static HVRAprilFoolActDlg* create();
    std::string getDescription() const override { return "HVRAprilFoolActDlg"; }

private:
    HVRAprilFoolActDlg() = default;
};
