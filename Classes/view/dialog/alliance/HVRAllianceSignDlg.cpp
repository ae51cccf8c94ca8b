#include "view/dialog/alliance/HVRAllianceSignDlg.h"

HVRAllianceSignDlg* HVRAllianceSignDlg::create(int tab) {
    auto* dialog = new HVRAllianceSignDlg();
    dialog->m_tab = tab;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
