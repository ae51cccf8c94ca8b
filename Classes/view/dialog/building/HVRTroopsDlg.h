#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The troops overview the city's training ground opens; its lists come with the army dialogs.
// It keeps the tab it opens on.
class HVRTroopsDlg : public HVRBaseDialog {
public:
    static HVRTroopsDlg* create(int tab);
    int getTab() const { return m_tab; }
    std::string getDescription() const override { return "HVRTroopsDlg"; }

private:
    HVRTroopsDlg() = default;
    int m_tab = 0;
};
