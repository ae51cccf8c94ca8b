#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// The heads-up display's pop-up of what a finished construction earned: experience and power,
// with glows and a burst. Layout "FlyCBuildView"; hidden until shown.
class FlyCBuildView : public HVRAniNode, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "FlyCBuildView";
    static constexpr const char* kShowTimeline = "FadeIn";
    static constexpr int kBurstCount = 8;
    static constexpr float kBurstDelay = 0.4f;

    static FlyCBuildView* create();

    // Shows the view with the experience (when above 0) and power (when 1 or more), one above
    // the other when both show.
    void onShowInfo(int exp, int power);
    // Adds the burst "Construction_1" ... "Construction_8" to the particle node.
    void onPlayBoom(float dt);

    void onExit() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;
    MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;

    engine::Node* getExpItemNode() const { return m_expItemNode.get(); }
    engine::Node* getPowerItemNode() const { return m_powerItemNode.get(); }
    engine::Node* getExpNode() const { return m_expNode.get(); }
    engine::Node* getPowerNode() const { return m_powerNode.get(); }
    engine::Node* getParticleNode() const { return m_particleNode.get(); }
    HVRLabel* getExpName() const { return m_expName.get(); }
    HVRLabel* getExpValue() const { return m_expValue.get(); }
    HVRLabel* getPowerName() const { return m_powerName.get(); }
    HVRLabel* getPowerValue() const { return m_powerValue.get(); }

    std::string getDescription() const override { return "FlyCBuildView"; }

protected:
    FlyCBuildView() = default;

private:
    bool init() override;

    HVRSafeObject<engine::Node> m_expItemNode;
    HVRSafeObject<engine::Node> m_powerItemNode;
    HVRSafeObject<engine::Node> m_expNode;
    HVRSafeObject<engine::Node> m_powerNode;
    HVRSafeObject<engine::Node> m_particleNode;
    HVRSafeObject<HVRLabel> m_expName;
    HVRSafeObject<HVRLabel> m_expValue;
    HVRSafeObject<HVRLabel> m_powerName;
    HVRSafeObject<HVRLabel> m_powerValue;
};
