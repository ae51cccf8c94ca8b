#include "view/dialog/activity/HVRExcitingEventsIcon.h"

HVRExcitingEventsIcon* HVRExcitingEventsIcon::create() {
    auto* icon = new HVRExcitingEventsIcon();
    return engine::autoreleasedOrNull(icon, icon->init());
}
