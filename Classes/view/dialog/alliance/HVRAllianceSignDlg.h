#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The alliance sign-in dialog of the daily activities entry (tab given); it comes with the alliance membership.
class HVRAllianceSignDlg : public HVRBaseDialog {
public:
    static HVRAllianceSignDlg* create(int tab);
    int getTab() const { return m_tab; }
    std::string getDescription() const override { return "HVRAllianceSignDlg"; }

private:
    HVRAllianceSignDlg() = default;
    int m_tab = 0;
};
