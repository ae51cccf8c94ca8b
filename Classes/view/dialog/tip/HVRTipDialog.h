#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// What the tip dialogs share: a layout over the whole window with a background "m_buildBG" and a
// message "m_msgLabel", touches while it stands, a touch outside the background closing it, and
// a common sheet held while it lives. Main thread only.
class HVRTipDialog : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    // Gives the held sheet back.
    ~HVRTipDialog() override;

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

    // Binds no handler.
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    // "m_buildBG" and "m_msgLabel".
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

protected:
    HVRTipDialog() = default;
    // Holds the common sheet family until the dialog goes.
    void holdSheet(int sheet);
    // Loads the layout with this dialog as owner and sizes the dialog to the window.
    void loadLayout(const char* layout);

    HVRSafeObject<engine::Node> m_buildBG;
    HVRSafeObject<HVRLabel> m_msgLabel;

private:
    int m_sheet = 0;
    bool m_holdsSheet = false;
};
