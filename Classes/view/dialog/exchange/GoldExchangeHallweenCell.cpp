/*
 * Chooses a festival layout from the offer's popup image and fills the texts that the festival
 * layouts share. create() resolves the layout name and passes it with the offer to initPanel() of
 * the base class, while fill() and inMoreArea() override the parts that differ for this panel.
 */
#include "view/dialog/exchange/GoldExchangeHallweenCell.h"

#include <cctype>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRNumberText.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

GoldExchangeHallweenCell* GoldExchangeHallweenCell::create(HVRGoldExchangeItem* offer) {
    auto* panel = new (std::nothrow) GoldExchangeHallweenCell();
    if (!panel) return nullptr;
    // The && keeps a null offer from being read: layoutFor() is evaluated only when there is an
    // offer.
    return autoreleasedOrNull(panel, offer && panel->initPanel(offer, layoutFor(offer->popupImage)));
}

std::string GoldExchangeHallweenCell::layoutFor(const std::string& popupImage) {
    // The layout names in these five cases do not follow from the image name, so they are listed
    // one by one.
    if (popupImage == "thanksgiving") return "GoldAdvertisingThanksGivingCell";
    if (popupImage == "winter") return "GoldAdvertisingWintersCell";
    if (popupImage == "christmas") return "GoldAdvertisingChristmassCell";
    if (popupImage == "newyear") return "GoldAdvertisingNewYearCell";
    if (popupImage == "silent") return "GoldAdvertisingChristmasEveCell";
    if (popupImage == "throne" || popupImage == "equip" || popupImage == "lover" || popupImage == "chunjie") {
        std::string name = popupImage;
        // For example, "throne" becomes "Throne" and gives "GoldAdvertisingThroneCell". The cast
        // is needed because toupper() is undefined for negative char values.
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        return "GoldAdvertising" + name + "Cell";
    }
    return "";
}

void GoldExchangeHallweenCell::fill() {
    setLabel(m_getGoldNumText.get(), CC_CMDITOA(HVRRecordHelpers::parseInt(m_offer->goldDoller)));
    setLabel(m_percentLabel.get(), m_offer->percent + "%");
    // The hint about more contents is blank when the offer lists no items.
    if (m_moreLabel) m_moreLabel->setString(m_offer->item.empty() ? "" : HVRRecordHelpers::text("102162"));
    if (m_getLabel) m_getLabel->setString(HVRRecordHelpers::text("115073", {""}));
    if (m_btnGivePackage) m_btnGivePackage->setVisible(m_offer->sendMail);
}

bool GoldExchangeHallweenCell::inMoreArea(Touch* touch) const {
    // Either area is enough, and one that the layout lacks is skipped.
    return (m_touchMoreNode1 && isTouchInside(m_touchMoreNode1.get(), touch)) ||
           (m_touchMoreNode2 && isTouchInside(m_touchMoreNode2.get(), touch));
}
