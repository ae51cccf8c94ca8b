#include "view/dialog/hospital/HealthingView.h"

HealthingView* HealthingView::create(int buildingKey) {
    auto* dialog = new HealthingView();
    dialog->m_buildingKey = buildingKey;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
