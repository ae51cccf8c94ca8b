#include "view/dialog/mail/MailResourceHelpView.h"

#include <new>

MailResourceHelpView* MailResourceHelpView::create(HVRMailResourceHelpCellInfo* mail) {
    if (!mail) return nullptr;
    auto* dialog = new (std::nothrow) MailResourceHelpView();
    if (!dialog) return nullptr;
    dialog->m_mail = mail;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
