/*
 * Chooses the panel for an offer and measures where its buy button lies. setData can run again on
 * the same cell: it drops the old panel and rectangle before anything else, so a reused cell shows
 * nothing of its earlier offer. The Lua branch adds its content to the cell itself and returns
 * early, which leaves m_panel null.
 */
#include "view/dialog/exchange/GoldExchangeAdvertisingCell.h"

#include "controller/HVRActivityController.h"
#include "controller/HVRLuaController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/exchange/GoldExchangeAdvertisingCommCell.h"
#include "view/dialog/exchange/GoldExchangeHallweenCell.h"
#include "view/dialog/exchange/MonthCardAdvertisingCell.h"

using namespace engine;

GoldExchangeAdvertisingCell* GoldExchangeAdvertisingCell::create(HVRGoldExchangeItem* offer) {
    auto* cell = new (std::nothrow) GoldExchangeAdvertisingCell();
    if (!cell) return nullptr;
    const bool made = cell->init();
    if (made) {
        cell->setContentSize(Size(kWidth, kHeight));
        cell->setData(offer);
    }
    return autoreleasedOrNull(cell, made);
}

void GoldExchangeAdvertisingCell::setData(HVRGoldExchangeItem* offer) {
    removeAllChildren();
    m_panel = nullptr;
    m_offer = offer;
    m_costBtnRect = Rect();
    if (!offer) return;

    Node* panel = nullptr;
    ControlButton* button = nullptr;
    if (offer->type == "5") {
        // When the controller refuses the month card, panel stays null and the page stays empty;
        // it does not fall back to the common panel.
        if (HVRActivityController::getInstance()->showMonthCard(3)) {
            MonthCardAdvertisingCell* card = MonthCardAdvertisingCell::create(offer, true);
            panel = card;
            if (card) button = card->getCostBtn();
        }
    } else if (!GoldExchangeHallweenCell::layoutFor(offer->popupImage).empty()) {
        GoldExchangeHallweenCell* festival = GoldExchangeHallweenCell::create(offer);
        panel = festival;
        if (festival) button = festival->getCostBtn();
    } else if (HVRLuaController::getInstance()->checkLuaValid(offer->popupImage, offer->md5V3)) {
        // Only a pack that passed its digest check builds the page.
        m_costBtnRect = HVRLuaController::getInstance()->createExchangeAdvCell(this, HVRRecordHelpers::parseInt(offer->id));
        return;
    } else {
        GoldExchangeAdvertisingCommCell* common = GoldExchangeAdvertisingCommCell::create(offer);
        panel = common;
        if (common) button = common->getCostBtn();
    }
    if (!panel) return;
    addChild(panel);
    panel->setPositionY(kPanelY);
    m_panel = panel;
    if (button && button->getParent()) {
        // The button's position is in its parent's coordinates, so it goes through world space
        // into the panel's. The result is relative to the panel, so the kPanelY shift is not part
        // of it.
        const Vec2 origin = panel->convertToNodeSpace(button->getParent()->convertToWorldSpace(button->getPosition()));
        m_costBtnRect = Rect(origin.x, origin.y, button->getContentSize().width, button->getContentSize().height);
    }
}
