#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The alliance sign-in with its wage, activity and contribution tabs; its content comes with the alliance.
class HVRAllianceSignDlg : public HVRBaseDialog {
public:
    static HVRAllianceSignDlg* create(int tab, bool flag = false);
    int getTab() const { return m_tab; }
    bool getFlag() const { return m_flag; }
    std::string getDescription() const override { return "HVRAllianceSignDlg"; }

private:
    HVRAllianceSignDlg() = default;
    int m_tab = 0;
    bool m_flag = false;
};
