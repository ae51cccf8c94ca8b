#include "view/dialog/alliance/HVRReinforceDetailDlg.h"

HVRReinforceDetailDlg* HVRReinforceDetailDlg::create() {
    auto* dialog = new HVRReinforceDetailDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
