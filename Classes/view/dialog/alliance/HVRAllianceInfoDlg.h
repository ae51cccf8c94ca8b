#pragma once

#include "view/dialog/HVRBaseDialog.h"

class HVRAllianceInfo;

// The information view of an alliance; its content comes with the alliance membership.
class HVRAllianceInfoDlg : public HVRBaseDialog {
public:
    // Null record: null.
    static HVRAllianceInfoDlg* create(HVRAllianceInfo* alliance);

    HVRAllianceInfo* getAllianceInfo() const { return m_alliance; }
    std::string getDescription() const override { return "HVRAllianceInfoDlg"; }

private:
    HVRAllianceInfoDlg() = default;

    // Not retained: the player's own record lives inside the game data.
    HVRAllianceInfo* m_alliance = nullptr;
};
