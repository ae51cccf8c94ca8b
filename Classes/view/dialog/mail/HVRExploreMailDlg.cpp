#include "view/dialog/mail/HVRExploreMailDlg.h"

#include <new>

HVRExploreMailDlg* HVRExploreMailDlg::create(HVRMailInfo* mail) {
    if (!mail) return nullptr;
    auto* dialog = new (std::nothrow) HVRExploreMailDlg();
    if (!dialog) return nullptr;
    dialog->m_mail = mail;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
