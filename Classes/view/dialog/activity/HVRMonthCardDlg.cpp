#include "view/dialog/activity/HVRMonthCardDlg.h"

HVRMonthCardDlg* HVRMonthCardDlg::create() {
    auto* dialog = new HVRMonthCardDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
