#include "view/dialog/alliance/HVRAllianceInfoDlg.h"

HVRAllianceInfoDlg* HVRAllianceInfoDlg::create(HVRAllianceInfo* alliance) {
    if (!alliance) return nullptr;
    auto* dialog = new HVRAllianceInfoDlg();
    dialog->m_alliance = alliance;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
