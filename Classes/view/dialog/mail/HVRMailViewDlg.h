#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The mail reader; its content comes with the mail box.
class HVRMailViewDlg : public HVRBaseDialog {
public:
    static HVRMailViewDlg* create();
    std::string getDescription() const override { return "HVRMailViewDlg"; }

private:
    HVRMailViewDlg() = default;
};
