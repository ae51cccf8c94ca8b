#include "view/dialog/building/HVRScienceView.h"

#include <new>

HVRScienceView* HVRScienceView::create(int category, int scienceId) {
    auto* view = new (std::nothrow) HVRScienceView();
    if (!view) return nullptr;
    view->m_category = category;
    view->m_scienceId = scienceId;
    return engine::autoreleasedOrNull(view, view->init());
}
