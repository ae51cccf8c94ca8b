#include "view/dialog/activity/HVRGCMRewardDlg.h"

HVRGCMRewardDlg* HVRGCMRewardDlg::create() {
    auto* dialog = new HVRGCMRewardDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
