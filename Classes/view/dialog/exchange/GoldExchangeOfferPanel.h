#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRTouchSwitch.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRGoldExchangeItem.h"

#include "Ext/GUI/HVRLabel.h"

// What the carousel's festival and common offer panels share: the bound members, the countdown to
// the end of the offer's cycle, the "more" touch that opens the contents list, buy and gift.
class GoldExchangeOfferPanel : public engine::Layer,
                               public engine::SelectorResolver,
                               public engine::MemberVariableAssigner {
public:
    static constexpr float kWidth = 540;
    static constexpr float kHeight = 220;
    static constexpr float kTapSlop = 10;

    // Seconds to the shown end: the offer's end, or for an offer of `time` hours the end of the
    // current cycle.
    static int remainingOfCycle(const HVRGoldExchangeItem& offer, int now);
    // The text of a label of either font kind; nothing for null.
    static void setLabel(engine::Node* label, const std::string& text);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch*, engine::Event*) {}

    void onEnterFrame(float dt = 0);
    void onClickCostBtn(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onClickGivePackageBtn(engine::Ref* sender = nullptr, engine::Control::EventType event = {});

    HVRGoldExchangeItem* getOffer() const { return m_offer.get(); }
    HVRLabel* getTimeLabel() const { return m_timeLabel.get(); }
    HVRLabel* getPriceLabel() const { return m_newPriceLabel.get(); }
    engine::ControlButton* getCostBtn() const { return m_costBtn.get(); }
    engine::ControlButton* getGiveBtn() const { return m_btnGivePackage.get(); }
    engine::Node* getGoldLabel() const { return m_getGoldNumText.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

protected:
    explicit GoldExchangeOfferPanel(bool festival);
    bool initPanel(HVRGoldExchangeItem* offer, const std::string& layout);
    // Whether the touch lies in this panel's "more" area.
    virtual bool inMoreArea(engine::Touch* touch) const = 0;
    virtual void fill() = 0;

    const bool m_festival;
    HVRSafeObject<HVRGoldExchangeItem> m_offer;
    engine::Vec2 m_touchStart;
    HVRTouchSwitch m_touch;

    HVRSafeObject<engine::Node> m_getGoldNumText, m_percentLabel;
    HVRSafeObject<HVRLabel> m_percentLabel1, m_timeLabel, m_desLabel, m_moreLabel, m_getLabel, m_newPriceLabel;
    HVRSafeObject<HVRLabel> m_moreInfoLabel, m_txtBuy;
    HVRSafeObject<engine::Node> m_touchMoreNode1, m_touchMoreNode2, m_showMoreNode, m_showMoneyNode;
    HVRSafeObject<engine::ControlButton> m_costBtn, m_btnGivePackage;
};
