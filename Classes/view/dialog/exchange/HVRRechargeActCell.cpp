/*
 * Opens the advertising dialog for the offer that goldoffer::chooseOffer picks, with the offer's
 * popupImage deciding which view is built. A sale backed by a valid Lua pack is handed to a
 * separate holder node on the popup level instead, and the dialog's own init then fails on
 * purpose. A null from create can therefore mean that the sale is being shown elsewhere.
 */
#include "view/dialog/exchange/HVRRechargeActCell.h"

#include "controller/HVRActivityController.h"
#include "controller/HVRLuaController.h"
#include "controller/HVRSceneController.h"
#include "Ext/HVRLoadSprite.h"
#include "model/HVRGoldExchangeItem.h"
#include "view/dialog/exchange/GoldExchangeFirstPayCell.h"
#include "view/dialog/exchange/GoldExchangeSaleView.h"
#include "view/dialog/exchange/GoldOfferEntries.h"
#include "view/dialog/exchange/MonthCardAdvertisingCell.h"

using namespace engine;

namespace {

constexpr const char* kHolderCheck = "HVRLuaSaleHolder::check";

}  // namespace

HVRLuaSaleHolder* HVRLuaSaleHolder::create() {
    auto* holder = new (std::nothrow) HVRLuaSaleHolder();
    if (!holder) return nullptr;
    return autoreleasedOrNull(holder, holder->init());
}

void HVRLuaSaleHolder::onEnter() {
    Node::onEnter();
    schedule(
        [this](float) {
            // The holder lives as long as it has children. Its check starts on entering the scene,
            // so the pack has to put its view in before the first check runs.
            if (getChildrenCount() == 0) removeFromParentAndCleanup(true);
        },
        kHolderCheck);
}

HVRRechargeActCell* HVRRechargeActCell::create(int kind) {
    auto* cell = new (std::nothrow) HVRRechargeActCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initRechargeACTVCell(kind));
}

HVRRechargeActCell::~HVRRechargeActCell() {
    // The sheets are loaded for the month card view alone, and the flag keeps load and release
    // paired.
    if (m_commonSheets)
        for (int sheet : {8, 305}) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    // Runs whenever an instance is destroyed, whether or not it showed an offer.
    HVRActivityController::getInstance()->enterGameOpenView();
}

bool HVRRechargeActCell::initRechargeACTVCell(int kind) {
    if (!HVRBaseDialog::init()) return false;
    m_kind = kind;
    setContentSize(Director::getInstance()->getWinSize());
    setModelLayerOpacity(kModalOpacity);
    m_offer = goldoffer::chooseOffer(kind);
    HVRGoldExchangeItem* offer = m_offer.get();
    // Having no offer is not a failure: the dialog is created empty and m_shown stays unset.
    if (!offer) return true;
    Node* view = nullptr;
    HVRLuaController* lua = HVRLuaController::getInstance();
    // The two built-in image names are ruled out first, so Lua is asked just about other sales.
    const bool luaSale = offer->popupImage != "month" && offer->popupImage != "new_recharge" &&
                         lua->checkLuaValid(offer->popupImage, offer->md5V3);
    if (offer->popupImage == "month") {
        for (int sheet : {8, 305}) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
        m_commonSheets = true;
        view = MonthCardAdvertisingCell::create(offer, false);
    } else if (offer->popupImage == "new_recharge") {
        view = GoldExchangeFirstPayCell::create(offer, 1);
    } else if (!luaSale) {
        view = GoldExchangeSaleView::create(offer, 1);
    }
    if (view) {
        view->setAnchorPoint(Vec2(0.5f, 0.5f));
        view->setPosition(Vec2(getContentSize().width / 2, getContentSize().height / 2));
        addChild(view);
        m_shown = view;
    }
    if (!luaSale) return true;
    // The pack builds the sale; this dialog does not open.
    Node* level = HVRSceneController::getInstance()->getCurrentLayerByLevel(kPopupLevel);
    HVRLuaSaleHolder* holder = HVRLuaSaleHolder::create();
    if (level && holder) {
        // The holder joins the scene before the pack fills it; both happen in this one call, ahead
        // of the holder's next check.
        level->addChild(holder);
        lua->showExchangeSale(holder);
    }
    return false;
}
