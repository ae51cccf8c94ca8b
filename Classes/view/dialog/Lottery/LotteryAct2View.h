#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The second lottery event view; its content comes with the lotteries.
class LotteryAct2View : public HVRBaseDialog {
public:
    static LotteryAct2View* create();
    std::string getDescription() const override { return "LotteryAct2View"; }

private:
    LotteryAct2View() = default;
};
