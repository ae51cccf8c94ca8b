#include "view/dialog/hero/HVRGeneralInfoDlg.h"

HVRGeneralInfoDlg* HVRGeneralInfoDlg::create() {
    auto* dialog = new HVRGeneralInfoDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
