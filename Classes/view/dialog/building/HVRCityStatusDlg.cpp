#include "view/dialog/building/HVRCityStatusDlg.h"

HVRCityStatusDlg* HVRCityStatusDlg::create() {
    auto* dialog = new HVRCityStatusDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
