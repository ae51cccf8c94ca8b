#pragma once

#include "view/dialog/exchange/GoldExchangeOfferPanel.h"

// The common offer panel of the carousel ("GoldAdvertisingHalloween2Cell" for "halloween", else
// "GoldAdvertisingCommonCell").
class GoldExchangeAdvertisingCommCell : public GoldExchangeOfferPanel {
public:
    static GoldExchangeAdvertisingCommCell* create(HVRGoldExchangeItem* offer);
    std::string getDescription() const override { return "GoldExchangeAdvertisingCommCell"; }

private:
    GoldExchangeAdvertisingCommCell() : GoldExchangeOfferPanel(false) {}
    bool inMoreArea(engine::Touch* touch) const override;
    void fill() override;
};
