#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The port's seven-day sign-in calendar; its content comes with its screen.
class DailyRwdView : public HVRBaseDialog {
public:
    static DailyRwdView* create();
    std::string getDescription() const override { return "DailyRwdView"; }

private:
    DailyRwdView() = default;
};
