#include "view/dialog/mail/HVRAttackMonsterMailDlg.h"

#include <new>

HVRAttackMonsterMailDlg* HVRAttackMonsterMailDlg::create(HVRMailInfo* mail) {
    if (!mail) return nullptr;
    auto* dialog = new (std::nothrow) HVRAttackMonsterMailDlg();
    if (!dialog) return nullptr;
    dialog->m_mail = mail;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
