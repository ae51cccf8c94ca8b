#include "view/dialog/goldmine/HVRGoldMineFriendListDlg.h"

HVRGoldMineFriendListDlg* HVRGoldMineFriendListDlg::create() {
    auto* dialog = new HVRGoldMineFriendListDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
