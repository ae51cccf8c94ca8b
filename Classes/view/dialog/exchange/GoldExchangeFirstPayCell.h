/*
 * Declares the panel as a touch node that is also the owner of its layout, supplying the button
 * handlers and receiving the named nodes while the layout loads. Offer and mode are fixed at
 * creation by the private initView(), so a different offer needs a new panel. onEnter() and
 * onExit() must stay a matched pair, since the timer and the observer depend on them.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRGoldExchangeItem.h"

// The first-purchase offer panel ("new_recharge", layout "GoldExchangeFirstPayActView", 640 x 852):
// the offer's gold, the fixed 1,600 bonus, its price and countdown; it buys the offer directly.
// In mode 1 (a pop-up) a touch outside `m_touchNode` closes it.
class GoldExchangeFirstPayCell : public CCIFTouchNode,
                                 public engine::SelectorResolver,
                                 public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "GoldExchangeFirstPayActView";
    // The bonus is the same whatever offer is shown; it is not read from the offer's record.
    static constexpr int kBonus = 1600;

    static GoldExchangeFirstPayCell* create(HVRGoldExchangeItem* offer, int mode);
    ~GoldExchangeFirstPayCell() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void onEnterFrame(float dt = 0);
    void onClickCostBtn(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    // The layout may connect a button to this handler, but pressing it has no effect.
    void onMoreBtnClick(engine::Ref*, engine::Control::EventType) {}

    // This label carries kBonus, not a percentage.
    HVRLabel* getPercentLabel() const { return m_percentLabel.get(); }
    HVRLabel* getPriceLabel3() const { return m_priceLabel3.get(); }
    HVRLabel* getTimeLabel() const { return m_timeLabel.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "GoldExchangeFirstPayCell"; }

private:
    GoldExchangeFirstPayCell() = default;
    bool initView(HVRGoldExchangeItem* offer, int mode);
    // An observer callback for failed payments. The object passed with the notification is
    // ignored.
    void errorPayment(engine::Ref* object = nullptr);

    HVRSafeObject<HVRGoldExchangeItem> m_offer;
    int m_mode = 0;
    // The holder of the button's light; it stays null when the layout has no cost button.
    HVRSafeObject<engine::Node> m_light;
    // The first two take text through GoldExchangeOfferPanel::setLabel(), which is why they can be
    // bound as plain nodes.
    HVRSafeObject<engine::Node> m_titleLabel, m_getGoldNumText, m_touchNode;
    HVRSafeObject<HVRLabel> m_timeLabel, m_titleLabel1, m_getLabel, m_percentLabel, m_doubleLabel, m_priceLabel3,
            m_buttonLabel;
    HVRSafeObject<engine::ControlButton> m_costBtn;
};
