#include "view/dialog/alliance/HVRCheckAllianceInfoDlg.h"

#include "model/HVRAllianceInfo.h"

HVRCheckAllianceInfoDlg* HVRCheckAllianceInfoDlg::create(const HVRAllianceInfo& alliance) {
    auto* dialog = new HVRCheckAllianceInfoDlg();
    dialog->m_uid = alliance.uid;
    dialog->m_name = alliance.name;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
