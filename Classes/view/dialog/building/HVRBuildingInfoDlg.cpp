#include "view/dialog/building/HVRBuildingInfoDlg.h"

#include "Ext/GUI/CCBLoadFile.h"

HVRBuildingInfoDlg* HVRBuildingInfoDlg::create(int buildingKey) {
    auto* dialog = new (std::nothrow) HVRBuildingInfoDlg();
    if (!dialog) return nullptr;
    dialog->m_buildingKey = buildingKey;
    if (!dialog->init() || !CCBLoadFile(kLayout, dialog, dialog)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}
