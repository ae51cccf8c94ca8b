#include "view/dialog/goldmine/HVRGoldMineDlg.h"

HVRGoldMineDlg* HVRGoldMineDlg::create() {
    auto* dialog = new HVRGoldMineDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
