#include "view/dialog/mail/MailPopUpView.h"

MailPopUpView* MailPopUpView::create() {
    auto* dialog = new MailPopUpView();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}

MailPopUpView* MailPopUpView::create(int page) {
    MailPopUpView* view = create();
    if (view) view->m_page = page;
    return view;
}
