#include "view/dialog/alliance/HVRAllianceHelpDlg.h"

HVRAllianceHelpDlg* HVRAllianceHelpDlg::create() {
    auto* dialog = new HVRAllianceHelpDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
