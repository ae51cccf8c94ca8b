#include "view/dialog/chat/ChatView.h"

ChatView* ChatView::create() {
    auto* view = new ChatView();
    return engine::autoreleasedOrNull(view, view->init());
}
