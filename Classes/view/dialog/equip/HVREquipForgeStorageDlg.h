#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The forge's storage of equipment; its content comes with the equipment.
class HVREquipForgeStorageDlg : public HVRBaseDialog {
public:
    static HVREquipForgeStorageDlg* create();
    std::string getDescription() const override { return "HVREquipForgeStorageDlg"; }

private:
    HVREquipForgeStorageDlg() = default;
};
