#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The month card view; its content comes with the events.
class HVRMonthCardDlg : public HVRBaseDialog {
public:
    static HVRMonthCardDlg* create();
    std::string getDescription() const override { return "HVRMonthCardDlg"; }

private:
    HVRMonthCardDlg() = default;
};
