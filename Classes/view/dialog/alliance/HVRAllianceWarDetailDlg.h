#pragma once

#include "Ext/HVRSafeObject.h"
#include "model/HVRAllianceTeamInfo.h"
#include "view/dialog/HVRBaseDialog.h"

// The detail of one rally or attack of the alliance war, for the record it is handed (retained);
// its rows and commands come with the alliance war.
class HVRAllianceWarDetailDlg : public HVRBaseDialog {
public:
    // Null for a null record.
    static HVRAllianceWarDetailDlg* create(HVRAllianceTeamInfo* team);
    HVRAllianceTeamInfo* getTeamInfo() const { return m_team.get(); }
    std::string getDescription() const override { return "HVRAllianceWarDetailDlg"; }

private:
    HVRAllianceWarDetailDlg() = default;
    HVRSafeObject<HVRAllianceTeamInfo> m_team;
};
