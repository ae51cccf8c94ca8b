#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// A tutorial message at a chosen height over a transparent backdrop; any touch closes it and
// nothing behind it receives the touch. Layout "TipsGuideViewCCB".
class HVRTipsGuideDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "TipsGuideViewCCB";

    // y 0 stands for half the window height.
    static HVRTipsGuideDlg* create(const std::string& message, float y, engine::TextHAlignment hAlign);

    using HVRBaseDialog::init;
    bool init(const std::string& message, float y, engine::TextHAlignment hAlign);
    void onClickCloseBtn(engine::Ref* sender = nullptr,
                         engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    engine::Node* getTotalNode() const { return m_totalNode.get(); }
    engine::Scale9Sprite* getBackground() const { return m_buildBG.get(); }
    HVRLabel* getMessageLabel() const { return m_msgLabel.get(); }

    void onEnter() override;
    void onExit() override;
    // Takes every touch; its end closes the tip.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    std::string getDescription() const override { return "HVRTipsGuideDlg"; }

protected:
    HVRTipsGuideDlg() = default;

private:
    HVRSafeObject<engine::Node> m_totalNode;
    HVRSafeObject<engine::Scale9Sprite> m_buildBG;
    HVRSafeObject<HVRLabel> m_msgLabel;
};
