#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The friends' treasure mine the tavern's ring opens; its content comes with the social networks.
class BaoZangView : public HVRBaseDialog {
public:
    static BaoZangView* create();
    std::string getDescription() const override { return "BaoZangView"; }

private:
    BaoZangView() = default;
};
