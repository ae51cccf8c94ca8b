#include "view/dialog/chat/ChatView.h"

ChatView* ChatView::create() {
    auto* view = new ChatView();
    return engine::autoreleasedOrNull(view, view->init());
}

ChatView* ChatView::create(int channel, const std::string& text, int mode) {
    ChatView* view = create();
    if (view) {
        view->m_channel = channel;
        view->m_text = text;
        view->m_mode = mode;
    }
    return view;
}
