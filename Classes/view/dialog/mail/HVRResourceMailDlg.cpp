#include "view/dialog/mail/HVRResourceMailDlg.h"

#include <new>

HVRResourceMailDlg* HVRResourceMailDlg::create(HVRMailInfo* mail) {
    if (!mail) return nullptr;
    auto* dialog = new (std::nothrow) HVRResourceMailDlg();
    if (!dialog) return nullptr;
    dialog->m_mail = mail;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
