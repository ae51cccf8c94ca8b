#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The avatar choice dialog; its pictures come with the player profile.
class HVRChangePicDlg : public HVRBaseDialog {
public:
    static HVRChangePicDlg* create();
    std::string getDescription() const override { return "HVRChangePicDlg"; }

private:
    HVRChangePicDlg() = default;
};
