#include "view/dialog/storeAndBag/HVRUseToolDlg.h"

HVRUseToolDlg* HVRUseToolDlg::create() {
    auto* dialog = new HVRUseToolDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
