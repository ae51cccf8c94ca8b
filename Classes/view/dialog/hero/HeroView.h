#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The hero screen; its content comes with the heroes.
class HeroView : public HVRBaseDialog {
public:
    static HeroView* create();
    std::string getDescription() const override { return "HeroView"; }

private:
    HeroView() = default;
};
