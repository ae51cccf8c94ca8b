#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/HVRSafeObject.h"

// One reward box on the daily points bar (layout "DailyActiveBoxInfoCell", timelines "Action" for
// a claimable box and "Default"): its threshold, its picture by state (grey out of reach, glowing
// when claimable, a tick once claimed). An empty threshold makes the bar's start marker "0".
// A tap opens the box contents; a claimed box only says so.
class DailyActiveBoxInfoCell : public HVRAniNode, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "DailyActiveBoxInfoCell";
    static constexpr float kTapSlack = 10;
    static constexpr float kPressedScale = 0.3f;
    static constexpr float kReleasedScale = 0.6f;

    static DailyActiveBoxInfoCell* create(const std::string& point);
    // Redraws by the box's state ("DAILYQEUST_BOX_INIT").
    void updateInfo(engine::Ref* object = nullptr);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    const std::string& getPoint() const { return m_point; }
    engine::Sprite* getRewardSprite() const { return m_rewardSp.get(); }
    engine::Label* getPointLabel() const { return m_pointTTF.get(); }
    engine::Node* getClaimedFlag() const { return m_receiverFlag.get(); }
    engine::Node* getDecoration() const { return m_allNode.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "DailyActiveBoxInfoCell"; }

private:
    DailyActiveBoxInfoCell() = default;
    using HVRAniNode::init;
    bool init(const std::string& point);
    int state() const;

    std::string m_point;
    engine::Vec2 m_touchStart;
    HVRSafeObject<engine::Node> m_allNode;
    HVRSafeObject<engine::Node> m_particleNode;
    HVRSafeObject<engine::Node> m_particleNode2;
    HVRSafeObject<engine::Sprite> m_rewardSp;
    HVRSafeObject<engine::Label> m_pointTTF;
    HVRSafeObject<engine::Label> m_btnTTF;
    HVRSafeObject<engine::Sprite> m_spr;
    HVRSafeObject<engine::Node> m_receiverFlag;
};
