#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The reinforcements the embassy holds; its content comes with the alliance war.
class HVRReinforceDetailDlg : public HVRBaseDialog {
public:
    static HVRReinforceDetailDlg* create();
    std::string getDescription() const override { return "HVRReinforceDetailDlg"; }

private:
    HVRReinforceDetailDlg() = default;
};
