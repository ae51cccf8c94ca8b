#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/HVRSafeObject.h"

// The tutorial world's marching troop (layout "FakeMarch"): the "before" pictures of the player's
// force on the way out, the "after" pictures on the way back (variant 1 for force 1, variant 2
// otherwise), with its timelines "rescue", "attack" and "backstart".
class HVRFakeRescueMarch : public HVRAniNode, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "FakeMarch";
    static HVRFakeRescueMarch* create();
    void startAttack();
    void startBack();
    // 1 or 2: "before_rescue", 3 or 4: "after_rescue" of variant 1 or 2.
    engine::Node* getPicture(int which) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRFakeRescueMarch"; }

private:
    HVRFakeRescueMarch() = default;
    bool init() override;
    void play(const char* timeline);

    HVRSafeObject<engine::Node> m_beforeRescue1, m_afterRescue1, m_beforeRescue2, m_afterRescue2;
};
