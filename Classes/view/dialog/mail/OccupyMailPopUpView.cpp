#include "view/dialog/mail/OccupyMailPopUpView.h"

#include <new>

OccupyMailPopUpView* OccupyMailPopUpView::create(HVRMailInfo* mail) {
    if (!mail) return nullptr;
    auto* dialog = new (std::nothrow) OccupyMailPopUpView();
    if (!dialog) return nullptr;
    dialog->m_mail = mail;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
