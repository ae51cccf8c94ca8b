#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRTouchSwitch.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRGoldExchangeItem.h"

class HVRLabel;
class HVRLabelBMFont;

// A month-card row (layout "MonthCardBuyCell"): the card's days and its first two daily rewards;
// a tap buys the card, the info button shows its rules. Touches count only inside the touch area
// given by the host list. The flag given at creation is not used.
class MonthCardBuyView : public engine::Layer, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "MonthCardBuyCell";
    static constexpr float kTapSlop = 50;

    static MonthCardBuyView* create(HVRGoldExchangeItem* offer, bool flag, engine::Node* touchArea);
    ~MonthCardBuyView() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch*, engine::Event*) {}

    void refreshData();
    void onPayReturn(engine::Ref* object);
    void onPayFailed(engine::Ref* object);
    // The card's rules in a tip dialog.
    static std::string tipText();

    HVRLabel* getRewardLabel(int index) const { return index == 0 ? m_lblItem1.get() : m_lblItem2.get(); }
    HVRLabelBMFont* getDaysLabel() const { return m_percentLabel.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "MonthCardBuyView"; }

private:
    MonthCardBuyView();
    bool initView(HVRGoldExchangeItem* offer, engine::Node* touchArea);

    HVRSafeObject<HVRGoldExchangeItem> m_offer;
    HVRSafeObject<engine::Node> m_touchArea;
    engine::Vec2 m_touchStart;
    bool m_onInfo = false;
    HVRTouchSwitch m_touch;
    HVRSafeObject<HVRLabel> m_desLabel, m_desText1, m_lblItem1, m_lblItem2, m_moreLabel;
    HVRSafeObject<engine::Node> m_nodeItem1, m_nodeItem2, m_touchNode;
    HVRSafeObject<HVRLabelBMFont> m_percentLabel;
    HVRSafeObject<engine::ControlButton> m_btnInfo;
};
