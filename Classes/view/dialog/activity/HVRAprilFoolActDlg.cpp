#include "view/dialog/activity/HVRAprilFoolActDlg.h"

HVRAprilFoolActDlg* HVRAprilFoolActDlg::create() {
    auto* dialog = new HVRAprilFoolActDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
