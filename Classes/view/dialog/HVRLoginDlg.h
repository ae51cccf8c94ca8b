#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// The developer login of the review build (region "common"; layout "LoginView"; fixed Chinese
// texts): a tester types a device account, and a password nothing reads. Either button hides the
// view and posts "onTempView": with the account, ";" and the password when either was typed (the
// loading scene takes the part before the first ";" as the account), without object otherwise.
// Built only with the build option HVR_TESTER_TOOLS.
class HVRLoginDlg : public engine::Layer, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "LoginView";

    // Whether this build has the developer login (HVR_TESTER_TOOLS).
    static bool isAvailable();
    // Null when the developer login is not available.
    static HVRLoginDlg* create();

    void ontClickCreate(engine::Ref* sender, engine::Control::EventType event);
    void onCancelClick(engine::Ref* sender, engine::Control::EventType event);
    void onUpdateClick(engine::Ref* sender, engine::Control::EventType event);

    engine::EditBox* getAccountBox() const { return m_accountBox.get(); }
    engine::EditBox* getPasswordBox() const { return m_passwordBox.get(); }
    engine::ControlButton* getCancelButton() const { return m_btnCancel.get(); }
    engine::ControlButton* getUpdateButton() const { return m_btnUpdate.get(); }
    std::string getDescription() const override { return "HVRLoginDlg"; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    HVRLoginDlg() = default;
    bool init() override;
    // Hides the view and posts "onTempView" with the typed texts (or none); the boxes are emptied.
    void finish(bool withTexts);

    HVRSafeObject<engine::EditBox> m_accountBox, m_passwordBox;
    HVRSafeObject<engine::Node> m_nameNode, m_step1Node;
    HVRSafeObject<engine::Label> m_titleLabel, m_unionTitleTxt, m_step1TitleLabel, m_allianceBtnTitle;
    HVRSafeObject<HVRLabel> m_enterNameTxt;
    HVRSafeObject<engine::ControlButton> m_btnCreate, m_btnCancel, m_btnUpdate;
};
