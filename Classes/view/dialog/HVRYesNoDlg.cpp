#include "view/dialog/HVRYesNoDlg.h"

#include "Ext/AutoSafeRef.h"
#include "controller/HVRDialogController.h"

HVRYesNoDlg* HVRYesNoDlg::create(Callback yes, Callback no) {
    auto* dialog = new HVRYesNoDlg();
    dialog->m_yes = std::move(yes);
    dialog->m_no = std::move(no);
    return engine::autoreleasedOrNull(dialog, dialog->init());
}

HVRYesNoDlg* HVRYesNoDlg::showQuitDialog(Callback yes, Callback no, bool) {
    HVRYesNoDlg* dialog = create(std::move(yes), std::move(no));
    HVRDialogController::getInstance()->addDialog(dialog, false, true);
    dialog->setTag(100001);
    return dialog;
}

HVRYesNoDlg* HVRYesNoDlg::showQuitDialog(Callback yes, bool) {
    HVRYesNoDlg* dialog = create(std::move(yes), nullptr);
    HVRDialogController::getInstance()->addDialog(dialog, false, true);
    return dialog;
}

void HVRYesNoDlg::close() { HVRDialogController::getInstance()->removeDialog(this, true); }

void HVRYesNoDlg::keyPressedBtnOk() {
    AutoSafeRef keep(this);
    Callback yes = m_yes;
    close();
    if (yes) yes();
}

void HVRYesNoDlg::keypressedBtnCancel() {
    AutoSafeRef keep(this);
    Callback no = m_no;
    close();
    if (no) no();
}

void HVRYesNoDlg::keyPressedBtnClose() {
    AutoSafeRef keep(this);
    close();
}
