#include "view/dialog/soldier/HVRProduceSoldierDlg.h"

#include "Ext/GUI/CCBLoadFile.h"

HVRProduceSoldierDlg* HVRProduceSoldierDlg::create(int buildingKey, int guideNum, bool showLight) {
    auto* dialog = new (std::nothrow) HVRProduceSoldierDlg();
    if (!dialog) return nullptr;
    dialog->m_buildingKey = buildingKey;
    dialog->m_guideNum = guideNum;
    dialog->m_showLight = showLight;
    if (!dialog->init() || !CCBLoadFile(kLayout, dialog, dialog)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}
