#include "view/dialog/building/HVRMainCityDlg.h"

HVRMainCityDlg* HVRMainCityDlg::create(int buildingKey) {
    auto* dialog = new HVRMainCityDlg();
    dialog->m_buildingKey = buildingKey;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
