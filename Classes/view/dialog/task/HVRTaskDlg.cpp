#include "view/dialog/task/HVRTaskDlg.h"

HVRTaskDlg* HVRTaskDlg::create() {
    auto* dialog = new HVRTaskDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
