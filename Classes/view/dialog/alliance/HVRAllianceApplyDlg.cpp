#include "view/dialog/alliance/HVRAllianceApplyDlg.h"

HVRAllianceApplyDlg* HVRAllianceApplyDlg::create(const std::string& allianceId, bool flag) {
    auto* dialog = new (std::nothrow) HVRAllianceApplyDlg();
    if (!dialog) return nullptr;
    dialog->m_allianceId = allianceId;
    dialog->m_flag = flag;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
