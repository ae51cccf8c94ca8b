#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The alliance's help requests; its content comes with the alliance war.
class HVRAllianceHelpDlg : public HVRBaseDialog {
public:
    static HVRAllianceHelpDlg* create();
    std::string getDescription() const override { return "HVRAllianceHelpDlg"; }

private:
    HVRAllianceHelpDlg() = default;
};
