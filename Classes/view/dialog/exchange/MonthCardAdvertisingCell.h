#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRGoldExchangeItem.h"

// The month-card offer panel: a carousel page (640 x 220) or the stand-alone pop-up (640 x 590).
// It keeps its offer and mode; its rewards and buttons come with the recharge activity views.
class MonthCardAdvertisingCell : public engine::Node {
public:
    static MonthCardAdvertisingCell* create(HVRGoldExchangeItem* offer, bool carouselMode);
    HVRGoldExchangeItem* getOffer() const { return m_offer.get(); }
    bool isCarouselMode() const { return m_carouselMode; }
    std::string getDescription() const override { return "MonthCardAdvertisingCell"; }

private:
    MonthCardAdvertisingCell() = default;
    HVRSafeObject<HVRGoldExchangeItem> m_offer;
    bool m_carouselMode = true;
};
