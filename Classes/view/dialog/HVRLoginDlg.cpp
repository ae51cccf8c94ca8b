#include "view/dialog/HVRLoginDlg.h"

#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"

using namespace engine;

HVRLoginDlg* HVRLoginDlg::create() {
    auto* dialog = new HVRLoginDlg();
    return autoreleasedOrNull(dialog, dialog->init());
}

void HVRLoginDlg::submit(const std::string& text) {
    if (text.empty()) return;
    // Kept alive while observers may close the dialog.
    retain();
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kTempView, String::create(text));
    removeFromParentAndCleanup(true);
    release();
}
