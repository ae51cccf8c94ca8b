#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The running score event's pop-up; its content comes with the events.
class HVRActivityBeginDlg : public HVRBaseDialog {
public:
    static HVRActivityBeginDlg* create();
    std::string getDescription() const override { return "HVRActivityBeginDlg"; }

private:
    HVRActivityBeginDlg() = default;
};
