/*
 * Declares a store row that keeps two offers: the pack it was created for and the one it currently
 * shows. refreshData() derives the second from the first and from the shared offers, and the touch
 * handlers use the result. The touch listener follows the row on and off the stage through
 * onEnter() and onExit(). Rows come from create(), as the constructor and initView() are private.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRTouchSwitch.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRGoldExchangeItem.h"

class HVRLabel;

// One row of the gold store (layout "GoldExchangeItemViewNew"): a gold pack, or in its place the
// best sale of the same price (type "2", or type "3" shown as "close"), not yet bought; a tap buys
// the shown offer. The row redraws on "pay_return".
class GoldExchangeItemView : public engine::Layer,
                             public engine::SelectorResolver,
                             public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "GoldExchangeItemViewNew";
    static constexpr float kWidth = 616;
    static constexpr float kHeight = 145;
    static constexpr float kTapSlop = 30;  ///< a finger that moved further does not buy

    static GoldExchangeItemView* create(HVRGoldExchangeItem* offer);

    void onEnter() override;
    void onExit() override;
    // These handlers are not overrides. The listener built in the constructor reaches them through
    // bindTouchHandlers(), so their names and parameters have to keep fitting that helper.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch*, engine::Event*) {}

    // Serves both as a direct call, with the default argument, and as an observer callback. The
    // object is ignored.
    void refreshData(engine::Ref* object = nullptr);
    HVRGoldExchangeItem* getOffer() const { return m_offer.get(); }
    // Differs from getOffer() when a sale has taken the pack's place. Payment uses this one.
    HVRGoldExchangeItem* getShownOffer() const { return m_shown.get(); }
    // The label getters refer to the middle cell, the one that refreshData() fills. They return
    // null if the layout lacks the label.
    HVRLabel* getGoldLabel() const { return m_goldNum2.get(); }
    HVRLabel* getPriceLabel() const { return m_dollerNum2.get(); }
    HVRLabel* getBonusLabel() const { return m_goldAddNum2.get(); }
    HVRLabel* getPlusLabel() const { return m_addFlagText2.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "GoldExchangeItemView"; }

private:
    GoldExchangeItemView();
    bool initView(HVRGoldExchangeItem* offer);

    // Set once in initView() and never replaced by a sale, so each refresh can fall back to it.
    HVRSafeObject<HVRGoldExchangeItem> m_offer;
    // Recomputed by refreshData() and null until its first run, which is why a touch tests it.
    HVRSafeObject<HVRGoldExchangeItem> m_shown;
    engine::Vec2 m_touchStart;
    HVRTouchSwitch m_touch;
    // The layout holds three variants of the cell, and refreshData() leaves only the second
    // visible.
    HVRSafeObject<engine::Node> m_cellNode1, m_cellNode2, m_cellNode3;
    HVRSafeObject<engine::Node> m_iconNode1, m_iconNode2, m_iconNode3;
    HVRSafeObject<HVRLabel> m_goldNum1, m_dollerNum1;
    HVRSafeObject<HVRLabel> m_goldNum2, m_dollerNum2, m_addFlagText2, m_desText2, m_saleText2, m_goldAddNum2;
    HVRSafeObject<HVRLabel> m_goldNum3, m_dollerNum3, m_addFlagText3, m_desText3, m_saleText3, m_goldAddNum3;
    HVRSafeObject<HVRLabel> m_txtBuy;
    HVRSafeObject<engine::Node> m_touchNode, m_button, m_caitiao;
};
