#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The forge's categories of equipment; its content comes with the equipment.
class HVREquipForgeCategoryDlg : public HVRBaseDialog {
public:
    static HVREquipForgeCategoryDlg* create();
    std::string getDescription() const override { return "HVREquipForgeCategoryDlg"; }

private:
    HVREquipForgeCategoryDlg() = default;
};
