#include "view/dialog/building/HVRScienceListDlg.h"

HVRScienceListDlg* HVRScienceListDlg::create() {
    auto* dialog = new HVRScienceListDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}

HVRScienceListDlg* HVRScienceListDlg::create(int buildingKey) {
    auto* dialog = new HVRScienceListDlg();
    dialog->m_buildingKey = buildingKey;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
