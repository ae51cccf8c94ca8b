#include "view/dialog/activity/HVRRepayDlg.h"

HVRRepayDlg* HVRRepayDlg::create() {
    auto* dialog = new HVRRepayDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
