#pragma once

#include "view/dialog/exchange/GoldExchangeOfferPanel.h"

// The festival offer panel of the carousel; its layout follows the offer's popup_image.
class GoldExchangeHallweenCell : public GoldExchangeOfferPanel {
public:
    static GoldExchangeHallweenCell* create(HVRGoldExchangeItem* offer);
    // The festival layout of a popup_image; empty when it is no festival.
    static std::string layoutFor(const std::string& popupImage);
    std::string getDescription() const override { return "GoldExchangeHallweenCell"; }

private:
    GoldExchangeHallweenCell() : GoldExchangeOfferPanel(true) {}
    bool inMoreArea(engine::Touch* touch) const override;
    void fill() override;
};
