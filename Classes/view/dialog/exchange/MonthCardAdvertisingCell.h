/*
 * Declares a touch node that serves as owner of its own layout: it resolves the layout's button
 * selectors and receives its nodes through the two interfaces it implements. The mode is chosen
 * once in `create` and not changed afterwards. Members filled from the layout may be null, and the
 * getters pass that null on to the caller.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRGoldExchangeItem.h"

// The month-card offer panel: a carousel page (layout "MonthCardAdvertisingCell", 640 x 220) or
// the stand-alone pop-up (layout "MonthCardSaleActView", 640 x 590). It shows the price and the
// card's first two daily rewards, each with a press-and-hold description, and buys the card. The
// pop-up claims every touch; one that ends outside `m_touchNode` closes it.
class MonthCardAdvertisingCell : public CCIFTouchNode,
                                 public engine::SelectorResolver,
                                 public engine::MemberVariableAssigner {
public:
    static constexpr const char* kCarouselLayout = "MonthCardAdvertisingCell";
    static constexpr const char* kPopupLayout = "MonthCardSaleActView";
    // The reward type whose value is an item id with a count, not a plain amount.
    static constexpr int kItemReward = 7;
    static constexpr float kItemIcon = 82;
    // Size limit for the picture of a reward that is not an item; items use `kItemIcon` instead.
    static constexpr float kRewardPicture = 68;

    // Gives null when the offer is null or the layout fails to load.
    static MonthCardAdvertisingCell* create(HVRGoldExchangeItem* offer, bool carouselMode);
    ~MonthCardAdvertisingCell() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // Needs `m_offer` set beforehand, so callers should go through `create`.
    virtual bool init(bool carouselMode);

    // Can be called again after the card data changes; it rebuilds the icons and texts of the
    // rewards it finds.
    void refreshData();
    // Shows the bubble for the reward in `m_touchedReward`, so that index must be set first.
    void setDesLabel(float dt = 0);
    void onClickCostBtn(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onCloseBtnClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});

    HVRGoldExchangeItem* getOffer() const { return m_offer.get(); }
    bool isCarouselMode() const { return m_carouselMode; }
    engine::ControlButton* getCostBtn() const { return m_costBtn.get(); }
    HVRLabel* getCostLabel() const { return m_costLabel.get(); }
    HVRLabel* getMoreLabel() const { return m_moreLabel.get(); }
    // Any index other than 0 or 1 gives null, as in `getItemNode`.
    HVRLabel* getItemLabel(int i) const { return i == 0 ? m_lblItem1.get() : i == 1 ? m_lblItem2.get() : nullptr; }
    engine::Node* getItemNode(int i) const { return i == 0 ? m_nodeItem1.get() : i == 1 ? m_nodeItem2.get() : nullptr; }
    engine::Node* getDesItemNode() const { return m_desItemNode.get(); }
    HVRLabel* getDesItemLabel() const { return m_desItemLabel.get(); }
    HVRLabel* getDesItemName() const { return m_desItemName.get(); }
    // Starts at 0 and is not reset on release, so 0 does not prove that the first reward was
    // pressed.
    int getTouchedReward() const { return m_touchedReward; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "MonthCardAdvertisingCell"; }

private:
    MonthCardAdvertisingCell() = default;
    using CCIFTouchNode::init;

    HVRSafeObject<HVRGoldExchangeItem> m_offer;
    bool m_carouselMode = true;
    // Which common sheets this cell has taken and must give back in the destructor.
    bool m_popupSheet = false, m_cardSheet = false;
    engine::Vec2 m_touchStart;
    // Indexed by reward slot. The names are finished text, while the descriptions are text keys
    // looked up when the bubble opens.
    std::string m_rewardNames[2], m_rewardDesKeys[2];
    int m_touchedReward = 0;
    HVRSafeObject<engine::Node> m_percentLabel, m_desLabel;
    HVRSafeObject<HVRLabel> m_lblItem1, m_lblItem2, m_moreLabel, m_costLabel, m_desItemLabel, m_desItemName, m_lblTitle;
    HVRSafeObject<engine::Node> m_nodeItem1, m_nodeItem2, m_desItemNode, m_touchNode;
    HVRSafeObject<engine::ControlButton> m_costBtn;
    HVRSafeObject<engine::Sprite> m_itemSpr1, m_itemSpr2, m_touchSprite;
};
