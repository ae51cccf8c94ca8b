/*
 * Declares a dialog that hands itself to the layout loader in two roles, as resolver of the
 * button's selector and as receiver of the named nodes. Its members are therefore filled while
 * init runs.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The five-star pop-up of the praise quest (layout "FiveStarTask"): its button claims the quest's
// reward ("praise.receive") and opens the store page. A touch that ends outside the frame closes it.
class HVRFiveStarTaskDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "FiveStarTask";

    // The way to get an instance, as constructor and init are private. Gives null when allocation
    // or the base init fails.
    static HVRFiveStarTaskDlg* create();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // The defaults let code trigger the button's action without a sender or event; the handler
    // reads neither.
    void onGoClick(engine::Ref* sender = nullptr,
                   engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    HVRLabel* getInfoLabel() const { return m_infoLabel.get(); }
    engine::Node* getTouchNode() const { return m_touchNode.get(); }
    std::string getDescription() const override { return "HVRFiveStarTaskDlg"; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    HVRFiveStarTaskDlg() = default;
    bool init() override;

    // Empty until the layout load assigns them, so the getters above can return null.
    HVRSafeObject<HVRLabel> m_btnTxt, m_infoLabel;
    HVRSafeObject<engine::ControlButton> m_goBtn;
    HVRSafeObject<engine::Node> m_touchNode;
};
