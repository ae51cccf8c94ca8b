#include "view/dialog/mail/HVRBattleReportMailDlg.h"

#include <new>

HVRBattleReportMailDlg* HVRBattleReportMailDlg::create(HVRMailInfo* mail) {
    if (!mail) return nullptr;
    auto* dialog = new (std::nothrow) HVRBattleReportMailDlg();
    if (!dialog) return nullptr;
    dialog->m_mail = mail;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
