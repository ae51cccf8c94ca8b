/*
 * Builds the merchant dialog in two steps: bare construction, then the inherited init(), whose
 * result goes to autoreleasedOrNull.
 */
#include "view/dialog/storeAndBag/HVRMerchantDlg.h"

HVRMerchantDlg* HVRMerchantDlg::create() {
    auto* dialog = new HVRMerchantDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
