#include "view/dialog/alliance/HVRAllianceScienceListDlg.h"

HVRAllianceScienceListDlg* HVRAllianceScienceListDlg::create() {
    auto* dialog = new HVRAllianceScienceListDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
