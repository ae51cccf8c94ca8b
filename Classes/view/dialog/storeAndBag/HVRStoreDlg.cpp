#include "view/dialog/storeAndBag/HVRStoreDlg.h"

HVRStoreDlg* HVRStoreDlg::create(int storeType, int resourceFilter) {
    auto* dialog = new HVRStoreDlg();
    dialog->m_storeType = storeType;
    dialog->m_resourceFilter = resourceFilter;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
