#pragma once

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRGoldExchangeItem.h"

// One page of the gift-pack carousel: the offer's panel (month card, festival, Lua-built or
// common) at y = -40, and the rectangle of the panel's buy button.
class GoldExchangeAdvertisingCell : public CCTableViewTouchIFCell {
public:
    static constexpr float kWidth = 540;
    static constexpr float kHeight = 300;
    static constexpr float kPanelY = -40;

    static GoldExchangeAdvertisingCell* create(HVRGoldExchangeItem* offer);

    virtual engine::Rect getCostBtnRect() const { return m_costBtnRect; }
    virtual void setCostBtnRect(const engine::Rect& rect) { m_costBtnRect = rect; }

    // Rebuilds the page for the offer (null: an empty page).
    void setData(HVRGoldExchangeItem* offer);
    HVRGoldExchangeItem* getOffer() const { return m_offer.get(); }
    // The panel shown; null for an empty page or a Lua-built one.
    engine::Node* getPanel() const { return m_panel; }
    std::string getDescription() const override { return "GoldExchangeAdvertisingCell"; }

private:
    GoldExchangeAdvertisingCell() = default;

    HVRSafeObject<HVRGoldExchangeItem> m_offer;
    engine::Rect m_costBtnRect;
    engine::Node* m_panel = nullptr;
};
