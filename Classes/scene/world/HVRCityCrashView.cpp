/*
 * Makes the view autoreleased, or gives null when its init() fails.
 */
#include "scene/world/HVRCityCrashView.h"

HVRCityCrashView* HVRCityCrashView::create() {
    auto* view = new HVRCityCrashView();
    return engine::autoreleasedOrNull(view, view->init());
}
