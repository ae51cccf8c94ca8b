#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The alliance help list of the help-all entry; it comes with the alliance cooperation.
class HVRAllianceHelpDlg : public HVRBaseDialog {
public:
    static HVRAllianceHelpDlg* create();
    std::string getDescription() const override { return "HVRAllianceHelpDlg"; }

private:
    HVRAllianceHelpDlg() = default;
};
