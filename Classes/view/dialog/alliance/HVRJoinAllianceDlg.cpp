#include "view/dialog/alliance/HVRJoinAllianceDlg.h"

HVRJoinAllianceDlg* HVRJoinAllianceDlg::create(int type) {
    auto* dialog = new HVRJoinAllianceDlg();
    dialog->m_type = type;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
