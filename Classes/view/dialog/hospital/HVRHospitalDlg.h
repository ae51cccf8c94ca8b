#pragma once

#include "model/HVRFunBuildInfo.h"
#include "view/dialog/HVRBaseDialog.h"

// The hospital's wounded and their healing; its content comes with the city dialogs.
class HVRHospitalDlg : public HVRBaseDialog {
public:
    // Keeps a copy of the hospital's record as it stood when the dialog opened.
    static HVRHospitalDlg* create(const HVRFunBuildInfo& building);
    const HVRFunBuildInfo& getBuildInfo() const { return m_building; }
    std::string getDescription() const override { return "HVRHospitalDlg"; }

private:
    HVRHospitalDlg() = default;
    HVRFunBuildInfo m_building;
};
