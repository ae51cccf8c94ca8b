#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRInputFieldMultiLine;
class HVRLabel;

// The rename dialog (layout "ChangeNickName"): the player's own name, or a captive lord's when a
// target uid is given. Each typed name goes to the server's check ("user.check.nickName"), whose
// "length" sets how many bytes the name may hold; leaving the field decides whether confirm is
// offered. Confirming spends the rename item 200021, or its gold price without one (the price is
// shown; the server charges). Lengths are bytes of the UTF-8 text.
class HVRChangeNickNameDlg : public HVRBaseDialog,
                             public engine::SelectorResolver,
                             public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "ChangeNickName";
    static constexpr int kRenameItem = 200021;
    static constexpr int kMaxLength = 16;  ///< bytes before the server's first answer
    static constexpr int kMinLength = 3;   ///< shorter names are refused here
    static const engine::Color3B kRefusedColour;

    // kind: the item id text ("200021"); target: the captive's uid, empty for the own name.
    static HVRChangeNickNameDlg* create(const std::string& kind, const std::string& target);
    ~HVRChangeNickNameDlg() override;

    void onEnter() override;
    void onExit() override;

    void onOkBtnClick(engine::Ref* sender = nullptr,
                      engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // The gold price accepted: not enough gold leads to the gold store and closes the dialog.
    void onOKCostGold();
    // After every change of the text: the remaining length, and the check of the name.
    void chechNameFun(float delta);
    void onEditTextEvent(engine::Ref* object);
    // The check's result (success or failure alike): the allowance and the refusal follow its
    // "exist" and "length"; a result without them (no answer) keeps both and withholds confirm
    // until a later check answers.
    void checkSuccess(engine::Ref* result);
    // Leaving the field: the verdict on the name and whether confirm is offered.
    void onInputFieldCloseEvent(engine::Ref* object);
    // "changeNameBack": the rename was answered, confirm may be pressed again.
    void resetBtnState(engine::Ref* object);
    // Its touches are swallowed; one that ends outside its panel closes it.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    const std::string& getKind() const { return m_kind; }
    const std::string& getTarget() const { return m_target; }
    int getAllowance() const { return m_allowance; }
    bool isNameRefused() const { return m_refused; }
    const std::string& getLastSentName() const { return m_lastSent; }
    HVRInputFieldMultiLine* getInputField() const { return m_input.get(); }
    engine::ControlButton* getOkButton() const { return m_okBtn.get(); }
    HVRLabel* getMessageLabel() const { return m_msgLabel.get(); }
    HVRLabel* getGoldLabel() const { return m_goldNum.get(); }
    engine::Node* getPanel() const { return m_bg.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRChangeNickNameDlg"; }

protected:
    HVRChangeNickNameDlg() = default;

private:
    bool initWith(const std::string& kind, const std::string& target);
    std::string typedName() const;
    bool ownsRenameItem() const;
    // The rename itself: the captive's by "user.hero", the own through the item controller.
    void sendRename(const std::string& name);
    void showMessage(const std::string& message, bool refused);

    std::string m_kind;
    std::string m_target;
    std::string m_lastSent;        ///< the last name sent for checking
    bool m_refused = false;        ///< the server said the name is taken
    bool m_unanswered = false;     ///< the last check came back without a verdict
    int m_allowance = kMaxLength;  ///< bytes the name may hold

    HVRSafeObject<HVRInputFieldMultiLine> m_input;
    HVRSafeObject<engine::ControlButton> m_okBtn;
    HVRSafeObject<HVRLabel> m_btnText, m_goldNum, m_nickNameTitle, m_nameLabel, m_msgLabel;
    HVRSafeObject<engine::Node> m_goldIcon, m_nameNode, m_nameOkNode, m_bg;
    HVRAliveToken<HVRChangeNickNameDlg> m_alive{this};
};
