#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The gold store screen, opened full-screen; its offers come with the purchases.
class GoldExchangeView : public HVRBaseDialog {
public:
    static GoldExchangeView* create();
    std::string getDescription() const override { return "GoldExchangeView"; }

private:
    GoldExchangeView() = default;
};
