#include "view/dialog/prison/PrisonView.h"

PrisonView* PrisonView::create(int buildingKey) {
    auto* dialog = new PrisonView();
    dialog->m_buildingKey = buildingKey;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
