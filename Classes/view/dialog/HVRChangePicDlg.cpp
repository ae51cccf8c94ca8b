#include "view/dialog/HVRChangePicDlg.h"

HVRChangePicDlg* HVRChangePicDlg::create() {
    auto* dialog = new HVRChangePicDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
