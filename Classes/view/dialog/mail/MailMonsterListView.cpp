#include "view/dialog/mail/MailMonsterListView.h"

#include <new>

MailMonsterListView* MailMonsterListView::create(HVRMailMonsterCellInfo* mail) {
    if (!mail) return nullptr;
    auto* dialog = new (std::nothrow) MailMonsterListView();
    if (!dialog) return nullptr;
    dialog->m_mail = mail;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
