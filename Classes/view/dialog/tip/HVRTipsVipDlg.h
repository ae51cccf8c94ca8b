#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// A tip with a title, a message and an OK button ("confirm") that closes it; a touch outside the
// background closes it too. Layout "TipsVIPView" on common sheet family 305.
class HVRTipsVipDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "TipsVIPView";
    static constexpr int kSheet = 305;

    static HVRTipsVipDlg* create(const std::string& title, const std::string& message);
    ~HVRTipsVipDlg() override;

    using HVRBaseDialog::init;
    bool init(const std::string& title, const std::string& message);
    // The OK button's handler ("onClickCloseBtn" of the layout): closes the dialog.
    void onClickCloseBtn(engine::Ref* sender = nullptr,
                         engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    engine::ControlButton* getOkButton() const { return m_btnOk.get(); }
    engine::Node* getBackground() const { return m_buildBG.get(); }
    HVRLabel* getMessageLabel() const { return m_msgLabel.get(); }
    HVRLabel* getTitleLabel() const { return m_msgLabelTitle.get(); }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    std::string getDescription() const override { return "HVRTipsVipDlg"; }

protected:
    HVRTipsVipDlg() = default;

private:
    HVRSafeObject<engine::ControlButton> m_btnOk;
    HVRSafeObject<engine::Node> m_buildBG;
    HVRSafeObject<HVRLabel> m_msgLabel;
    HVRSafeObject<HVRLabel> m_msgLabelTitle;
    HVRSafeObject<engine::Node> m_upNode;  ///< bound, not used
    bool m_holdsSheet = false;
};
