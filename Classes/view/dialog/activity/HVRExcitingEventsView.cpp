#include "view/dialog/activity/HVRExcitingEventsView.h"

HVRExcitingEventsView* HVRExcitingEventsView::create() {
    auto* dialog = new HVRExcitingEventsView();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
