/*
 * Picks a layout from the offer's popup image, fills the panel's labels and decides which touches
 * ask for the pack's details. Loading is left to initPanel of the base class.
 */
#include "view/dialog/exchange/GoldExchangeAdvertisingCommCell.h"

#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

GoldExchangeAdvertisingCommCell* GoldExchangeAdvertisingCommCell::create(HVRGoldExchangeItem* offer) {
    auto* panel = new (std::nothrow) GoldExchangeAdvertisingCommCell();
    if (!panel) return nullptr;
    const char* layout = offer && offer->popupImage == "halloween" ? "GoldAdvertisingHalloween2Cell"
                                                                    : "GoldAdvertisingCommonCell";
    // A null offer short-circuits before initPanel, so fill can read m_offer without a check.
    return autoreleasedOrNull(panel, offer && panel->initPanel(offer, layout));
}

void GoldExchangeAdvertisingCommCell::fill() {
    setLabel(m_getGoldNumText.get(), m_offer->goldDoller);
    if (m_percentLabel1) m_percentLabel1->setString(m_offer->percent + "%");
    // A pack with an empty item list has no details to offer, so the hint is hidden.
    if (m_showMoreNode) m_showMoreNode->setVisible(!m_offer->item.empty());
    if (m_moreInfoLabel) m_moreInfoLabel->setString(HVRRecordHelpers::text("102271"));
    if (m_txtBuy) m_txtBuy->setString(HVRRecordHelpers::text("108591"));
    if (m_newPriceLabel && m_costBtn) m_newPriceLabel->setPositionX(m_costBtn->getPositionX());
}

bool GoldExchangeAdvertisingCommCell::inMoreArea(Touch* touch) const {
    // The buy button may overlap the details area; a touch on both belongs to the button.
    return m_touchMoreNode2 && isTouchInside(m_touchMoreNode2.get(), touch) &&
           !(m_costBtn && isTouchInside(m_costBtn.get(), touch));
}
