#include "view/dialog/mail/HVRMailMissileDlg.h"

#include <new>

HVRMailMissileDlg* HVRMailMissileDlg::create(HVRMailInfo* mail) {
    if (!mail) return nullptr;
    auto* dialog = new (std::nothrow) HVRMailMissileDlg();
    if (!dialog) return nullptr;
    dialog->m_mail = mail;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
