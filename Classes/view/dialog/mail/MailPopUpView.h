#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The mail box main view; its content comes with the mail box.
class MailPopUpView : public HVRBaseDialog {
public:
    static MailPopUpView* create();
    // Opened on a page of the mail box (0 the list).
    static MailPopUpView* create(int page);
    int getPage() const { return m_page; }
    std::string getDescription() const override { return "MailPopUpView"; }

private:
    MailPopUpView() = default;
    int m_page = 0;
};
