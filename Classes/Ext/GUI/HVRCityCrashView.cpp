/*
 * Creates the view, handing init's result to the shared autorelease helper.
 */
#include "Ext/GUI/HVRCityCrashView.h"

HVRCityCrashView* HVRCityCrashView::create() {
    auto* view = new HVRCityCrashView();
    return engine::autoreleasedOrNull(view, view->init());
}
