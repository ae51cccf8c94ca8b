#include "view/dialog/vip/HVRUserUpgradeDlg.h"

HVRUserUpgradeDlg* HVRUserUpgradeDlg::create() {
    auto* dialog = new HVRUserUpgradeDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
