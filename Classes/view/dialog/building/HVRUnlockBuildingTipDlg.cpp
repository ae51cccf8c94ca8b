#include "view/dialog/building/HVRUnlockBuildingTipDlg.h"

HVRUnlockBuildingTipDlg* HVRUnlockBuildingTipDlg::create(int buildingType) {
    auto* dialog = new HVRUnlockBuildingTipDlg();
    dialog->m_buildingType = buildingType;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
