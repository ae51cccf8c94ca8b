/*
 * Declares a dialog that is made through create, as the constructor and init are private, and that
 * is its own resolver and assigner while its layout loads. The loader fills the control fields, so
 * they may be null when the layout lacks a name; the getters pass that null on. The callback is
 * held until the dialog goes.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The titan's idle reward (layout "TitanNoticeDlg"): the light balls and scrolls gained while
// away, as number displays. Its button runs the confirm callback and closes it.
class HVRTitanNoticeDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "TitanNoticeDlg";

    // The callback is retained; null for none.
    static HVRTitanNoticeDlg* create(engine::CallFunc* onConfirm, const std::string& lightBallText,
                                     const std::string& scrollText);

    // Neither argument is used, so a direct call acts like a press.
    void onConfirmClick(engine::Ref* sender, engine::Control::EventType event);

    // The getters lend their pointers; the dialog keeps its own references.
    HVRLabel* getContentLabel() const { return m_content_label.get(); }
    HVRLabel* getLightBallLabel() const { return m_lightball_label.get(); }
    HVRLabel* getScrollLabel() const { return m_scroll_label.get(); }
    engine::ControlButton* getConfirmBtn() const { return m_confirm_btn.get(); }

    // Answers with an empty handler for every name: the layout's menu items get no action.
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    // False for a name it does not know.
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRTitanNoticeDlg"; }

private:
    HVRTitanNoticeDlg() = default;
    using HVRBaseDialog::init;
    bool init(engine::CallFunc* onConfirm, const std::string& lightBallText, const std::string& scrollText);

    HVRSafeObject<HVRLabel> m_content_label;
    HVRSafeObject<HVRLabel> m_lightball_label;
    HVRSafeObject<HVRLabel> m_scroll_label;
    HVRSafeObject<engine::ControlButton> m_confirm_btn;
    HVRSafeObject<engine::CallFunc> m_onConfirm;
};
