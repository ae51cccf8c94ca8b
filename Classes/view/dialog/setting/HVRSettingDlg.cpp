#include "view/dialog/setting/HVRSettingDlg.h"

HVRSettingDlg* HVRSettingDlg::create() {
    auto* dialog = new HVRSettingDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
