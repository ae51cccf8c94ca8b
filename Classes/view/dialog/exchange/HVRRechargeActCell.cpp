#include "view/dialog/exchange/HVRRechargeActCell.h"

#include "controller/HVRActivityController.h"
#include "controller/HVRLuaController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRGoldExchangeItem.h"
#include "view/dialog/exchange/GoldOfferEntries.h"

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
            if (getChildrenCount() == 0) removeFromParentAndCleanup(true);
        },
        kHolderCheck);
}

HVRRechargeActCell* HVRRechargeActCell::create(int kind) {
    auto* cell = new (std::nothrow) HVRRechargeActCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initRechargeACTVCell(kind));
}

HVRRechargeActCell::~HVRRechargeActCell() { HVRActivityController::getInstance()->enterGameOpenView(); }

bool HVRRechargeActCell::initRechargeACTVCell(int kind) {
    if (!HVRBaseDialog::init()) return false;
    m_kind = kind;
    setContentSize(Director::getInstance()->getWinSize());
    setModelLayerOpacity(kModalOpacity);
    m_offer = goldoffer::chooseOffer(kind);
    HVRGoldExchangeItem* offer = m_offer.get();
    if (!offer || offer->popupImage == "month" || offer->popupImage == "new_recharge") return true;
    HVRLuaController* lua = HVRLuaController::getInstance();
    if (!lua->checkLuaValid(offer->popupImage, offer->md5V3)) return true;
    // The pack builds the sale; this dialog does not open.
    Node* level = HVRSceneController::getInstance()->getCurrentLayerByLevel(kPopupLevel);
    HVRLuaSaleHolder* holder = HVRLuaSaleHolder::create();
    if (level && holder) {
        level->addChild(holder);
        lua->showExchangeSale(holder);
    }
    return false;
}
