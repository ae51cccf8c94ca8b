#include "view/dialog/storeAndBag/HVRBatchBuyItemDlg.h"

HVRBatchBuyItemDlg* HVRBatchBuyItemDlg::create(int itemId, int countNeeded) {
    auto* dialog = new HVRBatchBuyItemDlg();
    dialog->m_itemId = itemId;
    dialog->m_countNeeded = countNeeded;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
