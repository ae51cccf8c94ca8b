#include "view/dialog/building/HVRUpgradeBuildingDlg.h"

#include "Ext/GUI/CCBLoadFile.h"

HVRUpgradeBuildingDlg* HVRUpgradeBuildingDlg::create(int buildingKey, int kind) {
    auto* dialog = new (std::nothrow) HVRUpgradeBuildingDlg();
    if (!dialog) return nullptr;
    dialog->m_buildingKey = buildingKey;
    dialog->m_kind = kind;
    if (!dialog->init() || !CCBLoadFile(kLayout, dialog, dialog)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}
