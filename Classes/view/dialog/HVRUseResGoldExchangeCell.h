#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/HVRSafeObject.h"

class HVRGoldExchangeItem;
class HVRLabel;

// One page of the resource offers' carousel (layout "UseResGoldExchangeCell"): the resource
// picture, the offer's name, its gold amount, its price and the buy button. It takes no touches
// of its own; the carousel handles the swipe.
class HVRUseResGoldExchangeCell : public CCIFTouchNode,
                                  public engine::SelectorResolver,
                                  public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "UseResGoldExchangeCell";

    static HVRUseResGoldExchangeCell* create(HVRGoldExchangeItem* offer);
    bool init() override;
    void setData(HVRGoldExchangeItem* offer);

    // The gold line's markup: texts 101106, "total_gold_value" and 101111, with "[" and "]" of
    // the server's value doubled so that it opens no markup.
    static std::string goldMarkup(const std::string& totalGold);

    void onClickBuyBtn(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onClickPayiInforBtn(engine::Ref* sender = nullptr,
                             engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    HVRGoldExchangeItem* getOffer() const { return m_offer.get(); }
    engine::Label* getGoldLabel() const { return m_goldLabel.get(); }
    engine::Node* getMember(const std::string& name) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRUseResGoldExchangeCell"; }

protected:
    HVRUseResGoldExchangeCell() = default;

private:
    HVRSafeObject<HVRGoldExchangeItem> m_offer;
    HVRSafeObject<engine::Label> m_goldLabel;
    HVRSafeObject<engine::Node> m_MoveTouchNode, m_typeResIcon, m_PayLabel2;
    HVRSafeObject<engine::ControlButton> m_buyBtn, m_PayiInforBtn;
    HVRSafeObject<HVRLabel> m_PayLabel1, m_buyBtnLabel, m_buyLabel;
};
