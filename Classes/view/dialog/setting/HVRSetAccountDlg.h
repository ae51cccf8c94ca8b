#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The account panel; its content comes with the account and settings. It keeps whether closing
// returns to a parent view.
class HVRSetAccountDlg : public HVRBaseDialog {
public:
    static HVRSetAccountDlg* create();
    void setReturnParent(bool returnParent) { m_returnParent = returnParent; }
    bool getReturnParent() const { return m_returnParent; }
    std::string getDescription() const override { return "HVRSetAccountDlg"; }

private:
    HVRSetAccountDlg() = default;
    bool m_returnParent = true;
};
