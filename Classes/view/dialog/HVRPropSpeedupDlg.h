#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The speed-up item pop-up of a city job; its item rows come with the item dialogs.
class HVRPropSpeedupDlg : public HVRBaseDialog {
public:
    static constexpr const char* kLayout = "PropSpeedupView";

    static HVRPropSpeedupDlg* create(int propType, int buildingId, int qid);
    // Makes the dialog and opens it as a pop-up.
    static HVRPropSpeedupDlg* show(int propType, int buildingId, int qid);
    int getPropType() const { return m_propType; }
    int getBuildingId() const { return m_buildingId; }
    int getQid() const { return m_qid; }
    std::string getDescription() const override { return "HVRPropSpeedupDlg"; }

private:
    HVRPropSpeedupDlg() = default;
    int m_propType = 0;
    int m_buildingId = 0;
    int m_qid = 0;
};
