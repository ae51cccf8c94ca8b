#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The pay-back event view; its content comes with the events.
class HVRRepayDlg : public HVRBaseDialog {
public:
    static HVRRepayDlg* create();
    // Re-reads the tiers; observer of "repay.info.init".
    void refreshData(engine::Ref* = nullptr) {}
    std::string getDescription() const override { return "HVRRepayDlg"; }

private:
    HVRRepayDlg() = default;
};
