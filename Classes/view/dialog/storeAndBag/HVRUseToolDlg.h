#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The item use window; its content comes with the bag.
class HVRUseToolDlg : public HVRBaseDialog {
public:
    static HVRUseToolDlg* create();
    // The item list of a kind of use ("use.vip", "use.vip.activity") with its title text; kept
    // until the bag comes.
    static HVRUseToolDlg* create(const std::string& listKey, engine::Dictionary* dict, const std::string& title);
    const std::string& getListKey() const { return m_listKey; }
    const std::string& getTitleKey() const { return m_titleKey; }
    std::string getDescription() const override { return "HVRUseToolDlg"; }

private:
    HVRUseToolDlg() = default;
    std::string m_listKey;
    std::string m_titleKey;
};
