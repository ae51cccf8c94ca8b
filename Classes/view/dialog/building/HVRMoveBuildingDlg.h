#pragma once

#include "view/dialog/HVRBaseDialog.h"

// Confirms the exchange of the two picked buildings' places; its content comes with the city
// dialogs.
class HVRMoveBuildingDlg : public HVRBaseDialog {
public:
    static HVRMoveBuildingDlg* create();
    std::string getDescription() const override { return "HVRMoveBuildingDlg"; }

private:
    HVRMoveBuildingDlg() = default;
};
