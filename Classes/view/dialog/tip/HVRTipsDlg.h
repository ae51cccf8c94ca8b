#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The pop-up of the question-mark buttons: one message on a background that grows with it,
// closed by a touch outside the background. Layout "TipsNewView".
class HVRTipsDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "TipsNewView";
    static constexpr float kTextMargin = 40;  ///< 20 points above and below a long text

    static HVRTipsDlg* create(const std::string& message, engine::TextHAlignment hAlign);

    using HVRBaseDialog::init;
    bool init(const std::string& message, engine::TextHAlignment hAlign);
    // Closes the dialog through the dialog controller.
    void onClickCloseBtn(engine::Ref* sender = nullptr,
                         engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    engine::Node* getBackground() const { return m_buildBG.get(); }
    HVRLabel* getMessageLabel() const { return m_msgLabel.get(); }

    void onEnter() override;
    void onExit() override;
    // A touch that begins outside the background is taken, and closes the tip when it ends outside.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    std::string getDescription() const override { return "HVRTipsDlg"; }

protected:
    HVRTipsDlg() = default;

private:
    HVRSafeObject<engine::Node> m_buildBG;
    HVRSafeObject<HVRLabel> m_msgLabel;
};
