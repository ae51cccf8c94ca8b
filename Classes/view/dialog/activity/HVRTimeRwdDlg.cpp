#include "view/dialog/activity/HVRTimeRwdDlg.h"

HVRTimeRwdDlg* HVRTimeRwdDlg::create() {
    auto* dialog = new HVRTimeRwdDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
