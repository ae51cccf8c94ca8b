#include "view/dialog/building/HVRScienceListDlg.h"

HVRScienceListDlg* HVRScienceListDlg::create() {
    auto* dialog = new HVRScienceListDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
