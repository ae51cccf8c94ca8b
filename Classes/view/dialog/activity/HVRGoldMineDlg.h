#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The friends' gold mine the city's gold mine opens; its content comes with the gold mine.
class HVRGoldMineDlg : public HVRBaseDialog {
public:
    static HVRGoldMineDlg* create();
    std::string getDescription() const override { return "HVRGoldMineDlg"; }

private:
    HVRGoldMineDlg() = default;
};
