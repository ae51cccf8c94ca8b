#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The "like" prompt (layout "FacebookLikeView"): sends the player to the game's page on the social
// network and claims the like quest's reward ("praise.receive"). A touch outside its frame closes
// it. Nothing opens it yet.
class FacebookLikeView : public HVRBaseDialog, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "FacebookLikeView";
    static constexpr int kPlatform = 2;

    static FacebookLikeView* create();
    ~FacebookLikeView() override;

    void onGoClick(engine::Ref* sender, engine::Control::EventType event);
    engine::Node* member(const std::string& name) const;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    std::string getDescription() const override { return "FacebookLikeView"; }

private:
    FacebookLikeView() = default;
    bool init() override;

    HVRSafeObject<HVRLabel> m_titleLabel, m_infoLabel;
    HVRSafeObject<engine::ControlButton> m_goBtn;
    HVRSafeObject<engine::Node> m_touchNode;
};
