#include "view/dialog/alliance/HVRAllianceWarDetailDlg.h"

#include <new>

HVRAllianceWarDetailDlg* HVRAllianceWarDetailDlg::create(HVRAllianceTeamInfo* team) {
    if (!team) return nullptr;
    auto* dialog = new (std::nothrow) HVRAllianceWarDetailDlg();
    if (!dialog) return nullptr;
    dialog->m_team = team;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
