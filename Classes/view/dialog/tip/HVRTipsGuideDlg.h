#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/tip/HVRTipDialog.h"

// A tutorial message at a chosen height over a transparent backdrop; any touch closes it and
// nothing behind it receives the touch. Layout "TipsGuideViewCCB".
class HVRTipsGuideDlg : public HVRTipDialog {
public:
    static constexpr const char* kLayout = "TipsGuideViewCCB";

    // y 0 stands for half the window height.
    static HVRTipsGuideDlg* create(const std::string& message, float y, engine::TextHAlignment hAlign);

    using HVRBaseDialog::init;
    bool init(const std::string& message, float y, engine::TextHAlignment hAlign);

    engine::Node* getTotalNode() const { return m_totalNode.get(); }
    // The background, bound as a nine-patch only.
    engine::Scale9Sprite* getBackground() const { return static_cast<engine::Scale9Sprite*>(m_buildBG.get()); }

    // Takes every touch; its end closes the tip.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    std::string getDescription() const override { return "HVRTipsGuideDlg"; }

protected:
    HVRTipsGuideDlg() = default;

private:
    HVRSafeObject<engine::Node> m_totalNode;
};
