#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/tip/HVRTipDialog.h"

// A tip with a title and a message; a message taller than 200 points is aligned left and the
// background and title make room for it. Closed by a touch outside the background. Layout
// "TipsNewView03" on common sheet family 305.
class HVRTipsNewDlg : public HVRTipDialog {
public:
    static constexpr const char* kLayout = "TipsNewView03";
    static constexpr int kSheet = 305;
    static constexpr float kTallMessage = 200;  ///< a message above this is aligned left
    static constexpr float kMessageMargin = 50;
    static constexpr int kBaseHeight = 250;     ///< the title moves up by (height - this) / 2

    // Font sizes of 0 leave the layout's sizes.
    static HVRTipsNewDlg* create(const std::string& title, const std::string& message, engine::TextHAlignment hAlign,
                                 float titleFontSize = 0, float messageFontSize = 0);

    using HVRBaseDialog::init;
    bool init(const std::string& title, const std::string& message, engine::TextHAlignment hAlign,
              float titleFontSize, float messageFontSize);

    HVRLabel* getTitleLabel() const { return m_titleLabel.get(); }
    engine::Node* getTitleNode() const { return m_titleNode.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    std::string getDescription() const override { return "HVRTipsNewDlg"; }

protected:
    HVRTipsNewDlg() = default;

private:
    HVRSafeObject<HVRLabel> m_titleLabel;
    HVRSafeObject<engine::Node> m_titleNode;
};
