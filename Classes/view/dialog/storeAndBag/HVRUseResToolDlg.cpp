#include "view/dialog/storeAndBag/HVRUseResToolDlg.h"

HVRUseResToolDlg* HVRUseResToolDlg::create() {
    auto* dialog = new HVRUseResToolDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
