#include "view/dialog/HVRMissileSelectDlg.h"

#include "Ext/GUI/CCBLoadFile.h"

HVRMissileSelectDlg* HVRMissileSelectDlg::create(const HVRWorldCityInfo& target) {
    auto* dialog = new (std::nothrow) HVRMissileSelectDlg();
    if (!dialog) return nullptr;
    dialog->m_target = target;
    if (!dialog->init() || !CCBLoadFile(kLayout, dialog, dialog)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}
