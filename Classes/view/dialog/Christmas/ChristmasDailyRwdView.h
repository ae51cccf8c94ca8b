#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The seven-day sign-in calendar of the winter event; its content comes with its screen.
class ChristmasDailyRwdView : public HVRBaseDialog {
public:
    static ChristmasDailyRwdView* create();
    std::string getDescription() const override { return "ChristmasDailyRwdView"; }

private:
    ChristmasDailyRwdView() = default;
};
