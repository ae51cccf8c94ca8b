/*
 * Builds the account panel and runs its init before handing it out.
 */
#include "view/dialog/setting/HVRSetAccountDlg.h"

HVRSetAccountDlg* HVRSetAccountDlg::create() {
    auto* dialog = new HVRSetAccountDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
