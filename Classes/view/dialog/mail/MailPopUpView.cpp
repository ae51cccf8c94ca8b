#include "view/dialog/mail/MailPopUpView.h"

MailPopUpView* MailPopUpView::create() {
    auto* dialog = new MailPopUpView();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
