#include "view/dialog/building/HVRTroopsDlg.h"

HVRTroopsDlg* HVRTroopsDlg::create(int tab) {
    auto* dialog = new HVRTroopsDlg();
    dialog->m_tab = tab;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
