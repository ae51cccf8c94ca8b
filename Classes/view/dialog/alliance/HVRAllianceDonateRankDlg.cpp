#include "view/dialog/alliance/HVRAllianceDonateRankDlg.h"

HVRAllianceDonateRankDlg* HVRAllianceDonateRankDlg::create(int type) {
    auto* dialog = new HVRAllianceDonateRankDlg();
    dialog->m_type = type;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
