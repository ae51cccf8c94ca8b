#include "view/dialog/activity/HVRActivityBeginDlg.h"

HVRActivityBeginDlg* HVRActivityBeginDlg::create() {
    auto* dialog = new HVRActivityBeginDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
