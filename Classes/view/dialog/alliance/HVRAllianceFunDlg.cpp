#include "view/dialog/alliance/HVRAllianceFunDlg.h"

HVRAllianceFunDlg* HVRAllianceFunDlg::create() {
    auto* dialog = new HVRAllianceFunDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
