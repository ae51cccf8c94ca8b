#include "view/dialog/task/HVRFiveStarTaskDlg.h"

HVRFiveStarTaskDlg* HVRFiveStarTaskDlg::create() {
    auto* dialog = new HVRFiveStarTaskDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
