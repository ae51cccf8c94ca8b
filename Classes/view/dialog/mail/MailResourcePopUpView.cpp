#include "view/dialog/mail/MailResourcePopUpView.h"

#include <new>

MailResourcePopUpView* MailResourcePopUpView::create(HVRMailResourceCellInfo* mail) {
    if (!mail) return nullptr;
    auto* dialog = new (std::nothrow) MailResourcePopUpView();
    if (!dialog) return nullptr;
    dialog->m_mail = mail;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
