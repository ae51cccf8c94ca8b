#include "view/dialog/activity/HVRActivityChristmasDlg.h"

HVRActivityChristmasDlg* HVRActivityChristmasDlg::create(HVRActivityEventObj* event) {
    auto* dialog = new HVRActivityChristmasDlg();
    dialog->m_event = event;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
