/*
 * Creates the research list, storing the building key before init() runs.
 */
#include "view/dialog/science/HVRScienceListDlg.h"

HVRScienceListDlg* HVRScienceListDlg::create(int buildingKey) {
    auto* dialog = new HVRScienceListDlg();
    dialog->m_buildingKey = buildingKey;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
