#include "view/dialog/soldier/HVRProduceSoldierDlgNew.h"

#include "Ext/GUI/CCBLoadFile.h"

HVRProduceSoldierDlgNew* HVRProduceSoldierDlgNew::create(int buildingKey, int guideNum, bool showLight) {
    auto* dialog = new (std::nothrow) HVRProduceSoldierDlgNew();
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
