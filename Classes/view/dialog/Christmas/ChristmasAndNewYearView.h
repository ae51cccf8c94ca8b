#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The Christmas and New Year event view; its content comes with the event.
class ChristmasAndNewYearView : public HVRBaseDialog {
public:
    static ChristmasAndNewYearView* create();
    std::string getDescription() const override { return "ChristmasAndNewYearView"; }

private:
    ChristmasAndNewYearView() = default;
};
