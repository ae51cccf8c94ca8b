#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The alliance science list; it comes with the rallies.
class HVRAllianceScienceListDlg : public HVRBaseDialog {
public:
    static HVRAllianceScienceListDlg* create();
    std::string getDescription() const override { return "HVRAllianceScienceListDlg"; }

private:
    HVRAllianceScienceListDlg() = default;
};
