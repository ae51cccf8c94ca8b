#include "view/dialog/building/HVRMoveBuildingDlg.h"

HVRMoveBuildingDlg* HVRMoveBuildingDlg::create() {
    auto* dialog = new HVRMoveBuildingDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
