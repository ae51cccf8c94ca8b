#include "view/dialog/activity/HVROpenTileDlg.h"

HVROpenTileDlg* HVROpenTileDlg::create(int areaId) {
    auto* dialog = new HVROpenTileDlg();
    dialog->m_areaId = areaId;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
