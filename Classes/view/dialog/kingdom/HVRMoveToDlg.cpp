#include "view/dialog/kingdom/HVRMoveToDlg.h"

HVRMoveToDlg* HVRMoveToDlg::create() {
    auto* dialog = new HVRMoveToDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
