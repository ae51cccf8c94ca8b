#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The reward pop-up of a treasure mine dig (layout "BaoZangRewardView"): the gold won with its
// multiple stamp and the item won with its icon. It only shows the reward: the dig's reply has
// credited it already. A touch outside the click area or the thanks button closes it.
class BaoZangRewardView : public HVRBaseDialog, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "BaoZangRewardView";
    static constexpr float kIconSize = 100;
    // params: the dig reply's params ("gold", "goods"); kept.
    static BaoZangRewardView* create(engine::Dictionary* params);
    ~BaoZangRewardView() override;
    void onThankClick(engine::Ref* sender, engine::Control::EventType event);

    HVRLabel* getGoldLabel() const { return m_reward1.get(); }
    HVRLabel* getItemLabel() const { return m_reward2.get(); }
    engine::Node* getGoldNode() const { return m_goldNode.get(); }
    engine::Node* getIconNode() const { return m_icon2.get(); }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    std::string getDescription() const override { return "BaoZangRewardView"; }

private:
    BaoZangRewardView();
    bool init() override;

    HVRSafeObject<engine::Dictionary> m_params;
    HVRSafeObject<HVRLabel> m_rewardTitle, m_reward1, m_reward2;
    HVRSafeObject<engine::ControlButton> m_thankBtn;
    HVRSafeObject<engine::Node> m_goldNode, m_icon2, m_clickArea;
};
