#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The friends' gold mine the city's gold mine opens; its content comes with the gold mine.
class HVRGoldMineDlg : public HVRBaseDialog {
public:
    static HVRGoldMineDlg* create();
    std::string getDescription() const override { return "HVRGoldMineDlg"; }

    // --- the tutorial's targets: none until the content comes ---
    engine::Node* getGoldMineGuideNode() const { return nullptr; }

private:
    HVRGoldMineDlg() = default;
};
