#pragma once

#include <string>

#include "Engine.h"
#include "view/dialog/tip/HVRTipDialog.h"

// The pop-up of the question-mark buttons: one message on a background that grows with it,
// closed by a touch outside the background. Layout "TipsNewView".
class HVRTipsDlg : public HVRTipDialog {
public:
    static constexpr const char* kLayout = "TipsNewView";
    static constexpr float kTextMargin = 40;  ///< 20 points above and below a long text

    static HVRTipsDlg* create(const std::string& message, engine::TextHAlignment hAlign);

    using HVRBaseDialog::init;
    bool init(const std::string& message, engine::TextHAlignment hAlign);

    std::string getDescription() const override { return "HVRTipsDlg"; }

protected:
    HVRTipsDlg() = default;
};
