#include "view/dialog/facebook/FacebookInviteView.h"

FacebookInviteView* FacebookInviteView::create(engine::Array* friends, const std::string& type) {
    auto* view = new FacebookInviteView();
    if (!view->init()) {
        return engine::autoreleasedOrNull(view, false);
    }
    view->m_type = type;
    view->m_friends = friends;
    return engine::autoreleasedOrNull(view, true);
}
