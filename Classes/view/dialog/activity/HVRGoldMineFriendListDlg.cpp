/*
 * Builds the dialog and passes init's result to autoreleasedOrNull, which settles what the caller
 * gets.
 */
#include "view/dialog/activity/HVRGoldMineFriendListDlg.h"

HVRGoldMineFriendListDlg* HVRGoldMineFriendListDlg::create() {
    auto* dialog = new HVRGoldMineFriendListDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
