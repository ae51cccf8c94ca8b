/*
 * Turns the controller layer's notice requests into dialogs and hands each one back as a plain
 * Node, so that callers need not know the dialog classes. Most methods pass their arguments
 * straight to a static opener of HVRYesNoDlg, moving the callbacks along. The two methods that
 * alter an open notice take such a Node back and check its type before they touch it. The level-up
 * popup is built here instead and is routed by what is on screen at that moment.
 */
#include "view/HVRNoticePresenter.h"

#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/vip/HVRUserUpgradeDlg.h"

using engine::Node;

// The instance is built on the first call and stays until the process ends, so callers must not
// delete the pointer.
HVRNoticePresenter* HVRNoticePresenter::shared() {
    static HVRNoticePresenter presenter;
    return &presenter;
}

Node* HVRNoticePresenter::gotoPayTips() { return HVRYesNoDlg::gotoPayTips(); }

Node* HVRNoticePresenter::showYesDialog(const std::string& message, bool flag, Callback yes, bool flag2) {
    return HVRYesNoDlg::showYesDialog(message, flag, std::move(yes), flag2);
}

Node* HVRNoticePresenter::showVariableTitle(const std::string& message, Callback yes, const std::string& buttonTitle,
                                            bool alsoOnClose, int seconds, bool networkCheck) {
    return HVRYesNoDlg::showVariableTitle(message, std::move(yes), buttonTitle, alsoOnClose, seconds, networkCheck);
}

Node* HVRNoticePresenter::show(const std::string& message, Callback yes, int gold, bool flag, Callback no) {
    return HVRYesNoDlg::show(message, std::move(yes), gold, flag, std::move(no));
}

Node* HVRNoticePresenter::show2BtnsDiaLog(const std::string& message, Callback yes, Callback no,
                                          const std::string& okTitle, const std::string& cancelTitle) {
    return HVRYesNoDlg::show2BtnsDiaLog(message, std::move(yes), std::move(no), okTitle, cancelTitle);
}

Node* HVRNoticePresenter::showConfirmCloseAllView(const std::string& message, const std::string& buttonTitle) {
    return HVRYesNoDlg::showConfirmCloseAllView(message, buttonTitle);
}

void HVRNoticePresenter::showCancelButton(Node* notice) {
    // The cast gives null for a null notice or a node of another class, and the call then does
    // nothing.
    if (auto* dialog = dynamic_cast<HVRYesNoDlg*>(notice)) dialog->showCancelButton();
}

void HVRNoticePresenter::setCancelTitle(Node* notice, const std::string& title) {
    if (auto* dialog = dynamic_cast<HVRYesNoDlg*>(notice)) dialog->setNoButtonTitle(title);
}

Node* HVRNoticePresenter::showLevelUp() {
    HVRUserUpgradeDlg* dialog = HVRUserUpgradeDlg::create();
    if (!dialog) return nullptr;
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // The tutorial test comes first and wins over open dialogs: in the tutorial with two dialogs
    // up, the popup goes to the guide controller and not to pushDialog. Outside it, a count of 2
    // pushes the popup and a count of 0 adds it directly.
    if (HVRGuideController::getInstance()->isInTutorial()) {
        HVRGuideController::getInstance()->addLevelUpPop(dialog);
    } else if (dialogs->getCurrDlgCount() > 0) {
        dialogs->pushDialog(dialog, false);
    } else {
        dialogs->addDialog(dialog, false, true);
    }
    return dialog;
}

Node* HVRNoticePresenter::showAllianceConfirm(const std::string& message, const std::string& buttonTitle) {
    return HVRYesNoDlg::showAllianceConfirm(message, buttonTitle);
}
