#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The confirmation asked before an invite code is accepted by a player whose main building has
// reached level 6 (layout "InviteWarningView"). OK closes it and runs the confirm action; cancel and
// a touch ending outside its frame close it and run the cancel action.
class InviteWarningView : public HVRBaseDialog,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "InviteWarningView";

    // Both actions are kept until the view goes; either may be null.
    static InviteWarningView* create(engine::CallFunc* confirm, engine::CallFunc* cancel);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    bool init(engine::CallFunc* confirm, engine::CallFunc* cancel);
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::CallFunc* getYesCallback() const { return m_yesCallback.get(); }
    void setYesCallback(engine::CallFunc* callback) { m_yesCallback = callback; }
    engine::CallFunc* getNoCallback() const { return m_noCallback.get(); }
    void setNoCallback(engine::CallFunc* callback) { m_noCallback = callback; }

    void onOKClick(engine::Ref* sender = nullptr,
                   engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onCancelClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    HVRLabel* getInfoLabel() const { return m_infoLabel.get(); }
    engine::Node* getTouchNode() const { return m_touchNode.get(); }
    std::string getDescription() const override { return "InviteWarningView"; }

private:
    InviteWarningView() = default;
    // Closes the view, then runs the action (the view stays alive meanwhile); once only.
    void closeAndRun(engine::CallFunc* action);

    bool m_answered = false;  ///< an action ran: later touches and clicks do nothing
    HVRSafeObject<engine::CallFunc> m_yesCallback, m_noCallback;
    HVRSafeObject<HVRLabel> m_infoLabel;
    HVRSafeObject<engine::ControlButton> m_okBtn, m_cancelBtn;
    HVRSafeObject<engine::Node> m_touchNode;
};
