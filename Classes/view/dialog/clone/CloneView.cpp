#include "view/dialog/clone/CloneView.h"

CloneView* CloneView::create(int buildingKey) {
    auto* dialog = new CloneView();
    dialog->m_buildingKey = buildingKey;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
