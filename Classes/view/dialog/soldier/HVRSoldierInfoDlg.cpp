#include "view/dialog/soldier/HVRSoldierInfoDlg.h"

HVRSoldierInfoDlg* HVRSoldierInfoDlg::create(HVRArmyInfo* unit, int buildingKey) {
    auto* dialog = new (std::nothrow) HVRSoldierInfoDlg();
    if (!dialog) return nullptr;
    dialog->m_unit = unit;
    dialog->m_buildingKey = buildingKey;
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}
