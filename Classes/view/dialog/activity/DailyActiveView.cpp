#include "view/dialog/activity/DailyActiveView.h"

DailyActiveView* DailyActiveView::create() {
    auto* view = new (std::nothrow) DailyActiveView();
    if (!view) return nullptr;
    return engine::autoreleasedOrNull(view, view->init());
}
