#include "view/dialog/mail/HVRMailViewDlg.h"

HVRMailViewDlg* HVRMailViewDlg::create() {
    auto* view = new HVRMailViewDlg();
    return engine::autoreleasedOrNull(view, view->init());
}
