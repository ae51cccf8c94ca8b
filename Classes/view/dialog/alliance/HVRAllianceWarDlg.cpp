#include "view/dialog/alliance/HVRAllianceWarDlg.h"

HVRAllianceWarDlg* HVRAllianceWarDlg::create(int tab) {
    auto* dialog = new HVRAllianceWarDlg();
    dialog->m_tab = tab;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
