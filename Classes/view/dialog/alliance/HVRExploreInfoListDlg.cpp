/*
 * Builds an explore-list dialog that carries the building key it was opened for.
 */
#include "view/dialog/alliance/HVRExploreInfoListDlg.h"

HVRExploreInfoListDlg* HVRExploreInfoListDlg::create(int buildingKey) {
    auto* dialog = new HVRExploreInfoListDlg();
    dialog->m_buildingKey = buildingKey;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
