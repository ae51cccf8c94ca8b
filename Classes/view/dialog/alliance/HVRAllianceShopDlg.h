#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The alliance shop; it comes with the alliance cooperation duties; it keeps its tab and mode.
class HVRAllianceShopDlg : public HVRBaseDialog {
public:
    static HVRAllianceShopDlg* create(int tab, int mode);
    int getTab() const { return m_tab; }
    int getMode() const { return m_mode; }
    std::string getDescription() const override { return "HVRAllianceShopDlg"; }

private:
    HVRAllianceShopDlg() = default;
    int m_tab = 0;
    int m_mode = 0;
};
