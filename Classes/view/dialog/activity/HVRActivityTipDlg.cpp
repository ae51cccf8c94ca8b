#include "view/dialog/activity/HVRActivityTipDlg.h"

HVRActivityTipDlg* HVRActivityTipDlg::create(HVRActivityEventObj* event) {
    auto* panel = new HVRActivityTipDlg();
    panel->m_event = event;
    return engine::autoreleasedOrNull(panel, panel->init());
}
