#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/tip/HVRTipDialog.h"

// A tip with a title, a message and an OK button ("confirm") that closes it; a touch outside the
// background closes it too. Layout "TipsVIPView" on common sheet family 305.
class HVRTipsVipDlg : public HVRTipDialog {
public:
    static constexpr const char* kLayout = "TipsVIPView";
    static constexpr int kSheet = 305;

    static HVRTipsVipDlg* create(const std::string& title, const std::string& message);

    using HVRBaseDialog::init;
    bool init(const std::string& title, const std::string& message);

    engine::ControlButton* getOkButton() const { return m_btnOk.get(); }
    HVRLabel* getTitleLabel() const { return m_msgLabelTitle.get(); }

    // The OK button's handler is "onClickCloseBtn".
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    std::string getDescription() const override { return "HVRTipsVipDlg"; }

protected:
    HVRTipsVipDlg() = default;

private:
    HVRSafeObject<engine::ControlButton> m_btnOk;
    HVRSafeObject<HVRLabel> m_msgLabelTitle;
    HVRSafeObject<engine::Node> m_upNode;  ///< bound, not used
};
