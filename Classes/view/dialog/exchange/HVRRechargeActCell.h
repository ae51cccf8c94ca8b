#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRGoldExchangeItem;

// The holder of a sale view a Lua pack builds, on the pop-up level: it stays while the script's
// view is in it and leaves once the view is gone.
class HVRLuaSaleHolder : public engine::Node {
public:
    static HVRLuaSaleHolder* create();
    void onEnter() override;
    std::string getDescription() const override { return "HVRLuaSaleHolder"; }

private:
    HVRLuaSaleHolder() = default;
};

// The recharge activity pop-up, full window: the best running offer (goldoffer::chooseOffer) of
// the kind given (kind 4 takes the month card). A sale whose Lua pack passed its check is built by
// the pack into a holder of its own on the pop-up level, and then the dialog is not made.
class HVRRechargeActCell : public HVRBaseDialog {
public:
    static constexpr int kModalOpacity = 180;
    static constexpr int kPopupLevel = 4;

    static HVRRechargeActCell* create(int kind);
    ~HVRRechargeActCell() override;

    int getKind() const { return m_kind; }
    // The offer shown; null for an empty dialog.
    HVRGoldExchangeItem* getOffer() const { return m_offer.get(); }
    // The offer's view at the window's centre (month card, first purchase or sale); null when empty.
    engine::Node* getShownView() const { return m_shown.get(); }
    std::string getDescription() const override { return "HVRRechargeActCell"; }

private:
    HVRRechargeActCell() = default;
    bool initRechargeACTVCell(int kind);

    int m_kind = 0;
    bool m_commonSheets = false;  ///< sheets 8 and 305 loaded for the month card
    HVRSafeObject<HVRGoldExchangeItem> m_offer;
    HVRSafeObject<engine::Node> m_shown;
};
