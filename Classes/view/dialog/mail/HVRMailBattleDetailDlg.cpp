#include "view/dialog/mail/HVRMailBattleDetailDlg.h"

#include <new>

HVRMailBattleDetailDlg* HVRMailBattleDetailDlg::create(HVRMailInfo* mail) {
    if (!mail) return nullptr;
    auto* dialog = new (std::nothrow) HVRMailBattleDetailDlg();
    if (!dialog) return nullptr;
    dialog->m_mail = mail;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
