#include "view/dialog/activity/ActivityHistoryView.h"

#include "Ext/GUI/CCBLoadFile.h"

ActivityHistoryView* ActivityHistoryView::create(int type) {
    auto* view = new (std::nothrow) ActivityHistoryView(type);
    if (!view) return nullptr;
    return engine::autoreleasedOrNull(view, view->init() && CCBLoadFile(kLayout, view, view) != nullptr);
}
