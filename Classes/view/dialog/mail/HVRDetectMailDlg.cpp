#include "view/dialog/mail/HVRDetectMailDlg.h"

#include <new>

HVRDetectMailDlg* HVRDetectMailDlg::create(HVRMailInfo* mail) {
    if (!mail) return nullptr;
    auto* dialog = new (std::nothrow) HVRDetectMailDlg();
    if (!dialog) return nullptr;
    dialog->m_mail = mail;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
