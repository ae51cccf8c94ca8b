#include "view/dialog/storeAndBag/HVRPropSpeedupDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "controller/HVRDialogController.h"

HVRPropSpeedupDlg* HVRPropSpeedupDlg::create(int propType, int buildingId, int qid) {
    auto* dialog = new (std::nothrow) HVRPropSpeedupDlg();
    if (!dialog) return nullptr;
    dialog->m_propType = propType;
    dialog->m_buildingId = buildingId;
    dialog->m_qid = qid;
    if (!dialog->init() || !CCBLoadFile(kLayout, dialog, dialog)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

HVRPropSpeedupDlg* HVRPropSpeedupDlg::show(int propType, int buildingId, int qid) {
    HVRPropSpeedupDlg* dialog = create(propType, buildingId, qid);
    if (dialog) HVRDialogController::getInstance()->addDialog(dialog, false, true);
    return dialog;
}
