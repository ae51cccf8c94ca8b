/*
 * Gives each of the three helicopter dialogs a factory that passes the new object and the result
 * of init() to autoreleasedOrNull; showSelf() only sets the shown flag and the visibility.
 */
#include "view/dialog/rescue/HVRRescueDlgs.h"

HVRRescueDlg* HVRRescueDlg::create() {
    auto* dialog = new HVRRescueDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}

HVRExploreQuestDlg* HVRExploreQuestDlg::create() {
    auto* dialog = new HVRExploreQuestDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}

HVRRescueRewardDlg* HVRRescueRewardDlg::create() {
    auto* dialog = new HVRRescueRewardDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}

void HVRRescueRewardDlg::showSelf() {
    m_shown = true;
    setVisible(true);
}
