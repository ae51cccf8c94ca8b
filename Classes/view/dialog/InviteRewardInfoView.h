#pragma once

#include <array>
#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The fixed overview of what each invitation step gives (layout "InviteRewardInfoView"); a touch
// ending outside its frame closes it. It does not read the server's reward list.
class InviteRewardInfoView : public HVRBaseDialog,
                             public engine::SelectorResolver,
                             public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "InviteRewardInfoView";
    static constexpr int kLabels = 20;

    static InviteRewardInfoView* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Label n (1 to kLabels), or null.
    HVRLabel* getInfoLabel(int n) const;
    engine::Node* getTouchNode() const { return m_touchNode.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "InviteRewardInfoView"; }

private:
    InviteRewardInfoView() = default;

    std::array<HVRSafeObject<HVRLabel>, kLabels> m_infoLabels;  ///< m_infoLabel1 to m_infoLabel20
    HVRSafeObject<engine::Node> m_touchNode;
};
