#include "view/dialog/HVRRoleInfoDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "controller/HVRDialogController.h"

using namespace engine;

HVRRoleInfoDlg* HVRRoleInfoDlg::create(const std::string& uid) {
    auto* dialog = new (std::nothrow) HVRRoleInfoDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initWith(uid));
}

HVRRoleInfoDlg* HVRRoleInfoDlg::createInfoByUid(const std::string& uid) {
    HVRRoleInfoDlg* dialog = create(uid);
    if (dialog) HVRDialogController::getInstance()->addDialogInView(dialog, true);
    return dialog;
}

bool HVRRoleInfoDlg::initWith(const std::string& uid) {
    if (!HVRBaseDialog::init()) return false;
    m_uid = uid;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    return true;
}
