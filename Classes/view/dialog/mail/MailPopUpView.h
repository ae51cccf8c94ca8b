#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The mail box main view; its content comes with the mail box.
class MailPopUpView : public HVRBaseDialog {
public:
    static MailPopUpView* create();
    std::string getDescription() const override { return "MailPopUpView"; }

private:
    MailPopUpView() = default;
};
