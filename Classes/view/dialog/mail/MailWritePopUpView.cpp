#include "view/dialog/mail/MailWritePopUpView.h"

MailWritePopUpView* MailWritePopUpView::create(const std::string& toName, const std::string& title,
                                               const std::string& contents, const std::string& extra) {
    auto* view = new MailWritePopUpView();
    view->m_toName = toName;
    view->m_title = title;
    view->m_contents = contents;
    view->m_extra = extra;
    return engine::autoreleasedOrNull(view, view->init());
}

MailWritePopUpView* MailWritePopUpView::createWithGift(const std::string& toName, int giftKind) {
    MailWritePopUpView* view = create(toName, "", "", "");
    if (view) {
        view->m_gift = true;
        view->m_giftKind = giftKind;
    }
    return view;
}
