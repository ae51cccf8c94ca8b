#include "view/dialog/alliance/HVRAllianceShopDlg.h"

HVRAllianceShopDlg* HVRAllianceShopDlg::create(int tab, int mode) {
    auto* dialog = new HVRAllianceShopDlg();
    dialog->m_tab = tab;
    dialog->m_mode = mode;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
