#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// Gift code redemption (layout "CDkey"): the player types a code and sends it ("activation.code").
// The answer's "result" picks the hint (0 101279, 1 101276, 2 101278, 3 101277, others none) and
// the dialog closes; a refused code shows the error and keeps the dialog and the code. The button
// is enabled while the box holds text and no request waits for its answer. A touch that ends
// outside the background closes the dialog.
class HVRCDkeyDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "CDkey";
    static constexpr int kMaxLength = 30;

    static HVRCDkeyDlg* create();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Enables the button exactly when the box holds text and no code is being redeemed; every
    // frame while the dialog is on screen.
    void checkCanUse(float dt = 0);
    void onBtnOkClick(engine::Ref* sender, engine::Control::EventType event);
    // The command's success: the hint of "result" (-1 when missing or no number), then the close.
    void getRewardCallBack(engine::Ref* object);
    // The command failed or was not answered: the code may be sent again.
    void getRewardFailed(engine::Ref* object);
    // The hint key of a result; empty for none.
    static std::string hintOfResult(int result);

    engine::EditBox* getEditBox() const { return m_editBox.get(); }
    engine::ControlButton* getOkButton() const { return m_btnOk.get(); }
    bool isWaiting() const { return m_waiting; }
    std::string getDescription() const override { return "HVRCDkeyDlg"; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    HVRCDkeyDlg() = default;
    bool init() override;

    bool m_waiting = false;  ///< a code was sent and its answer has not come
    HVRSafeObject<engine::EditBox> m_editBox;
    HVRSafeObject<engine::Scale9Sprite> m_background;
    HVRSafeObject<HVRLabel> m_titleTxt, m_descTxt;
    HVRSafeObject<engine::ControlButton> m_btnOk;
    HVRSafeObject<engine::Node> m_editNode;
};
