#include "view/dialog/alliance/HVRAllianceSignDlg.h"

HVRAllianceSignDlg* HVRAllianceSignDlg::create(int tab, bool flag) {
    auto* dialog = new HVRAllianceSignDlg();
    dialog->m_tab = tab;
    dialog->m_flag = flag;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
