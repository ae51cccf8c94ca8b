#include "view/dialog/hospital/HVRHospitalDlg.h"

HVRHospitalDlg* HVRHospitalDlg::create(const HVRFunBuildInfo& building) {
    auto* dialog = new HVRHospitalDlg();
    dialog->m_building = building;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
