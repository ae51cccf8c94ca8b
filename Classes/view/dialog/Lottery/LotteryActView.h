#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The lottery event view; its content comes with the lotteries.
class LotteryActView : public HVRBaseDialog {
public:
    static LotteryActView* create();
    std::string getDescription() const override { return "LotteryActView"; }

private:
    LotteryActView() = default;
};
