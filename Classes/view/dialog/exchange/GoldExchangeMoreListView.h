#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The full content list of a gift-pack offer, opened as a centred pop-up; its rows come with the
// purchases. It keeps the offer id and the variant (1 from the resource gold exchange, else 0).
class GoldExchangeMoreListView : public HVRBaseDialog {
public:
    static GoldExchangeMoreListView* create(int offerId, int variant);
    int getOfferId() const { return m_offerId; }
    int getVariant() const { return m_variant; }
    std::string getDescription() const override { return "GoldExchangeMoreListView"; }

private:
    GoldExchangeMoreListView() = default;
    int m_offerId = 0;
    int m_variant = 0;
};
