/*
 * Creates the page for an event, which is stored before the base initialisation runs.
 */
#include "view/dialog/activity/ActivityView.h"

ActivityView* ActivityView::create(HVRActivityEventObj* event) {
    if (!event) return nullptr;
    auto* dialog = new ActivityView();
    dialog->m_event = event;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
