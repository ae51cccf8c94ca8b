#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The go-to-coordinates pop-up of the world; its fields come with the world dialogs.
class HVRMoveToDlg : public HVRBaseDialog {
public:
    static HVRMoveToDlg* create();
    std::string getDescription() const override { return "HVRMoveToDlg"; }

private:
    HVRMoveToDlg() = default;
};
