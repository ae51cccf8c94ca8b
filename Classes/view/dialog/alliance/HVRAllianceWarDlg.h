#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The alliance war view; its content comes with the alliance war.
class HVRAllianceWarDlg : public HVRBaseDialog {
public:
    static HVRAllianceWarDlg* create(int tab);
    int getTab() const { return m_tab; }
    std::string getDescription() const override { return "HVRAllianceWarDlg"; }

private:
    HVRAllianceWarDlg() = default;
    int m_tab = 0;
};
