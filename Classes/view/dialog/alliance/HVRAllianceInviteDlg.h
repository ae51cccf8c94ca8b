#pragma once

#include <string>

#include "view/dialog/HVRBaseDialog.h"

// The player picker of the alliance (mode 4: the receiver of a gift); its list comes with the
// alliance membership. It keeps what it is handed.
class HVRAllianceInviteDlg : public HVRBaseDialog {
public:
    static HVRAllianceInviteDlg* create(int kind, int mode, const std::string& itemId, const std::string& text);
    // The store view to return to when the picker leaves: 1 recharge cell, 2 gold store, 0 none.
    void setFlag(int flag) { m_flag = flag; }
    int getFlag() const { return m_flag; }
    int getMode() const { return m_mode; }
    const std::string& getItemId() const { return m_itemId; }
    std::string getDescription() const override { return "HVRAllianceInviteDlg"; }

private:
    HVRAllianceInviteDlg() = default;
    int m_kind = 0;
    int m_mode = 0;
    std::string m_itemId;
    std::string m_text;
    int m_flag = 0;
};
