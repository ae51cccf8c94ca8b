#include "view/dialog/exchange/HVRFreeListDlg.h"

HVRFreeListDlg* HVRFreeListDlg::create(int offerId) {
    auto* dialog = new HVRFreeListDlg();
    dialog->m_offerId = offerId;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
