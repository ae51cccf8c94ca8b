#include "view/dialog/HVRInviteForGiftDlg.h"

HVRInviteForGiftDlg* HVRInviteForGiftDlg::create() {
    auto* dialog = new (std::nothrow) HVRInviteForGiftDlg();
    if (!dialog) return nullptr;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
