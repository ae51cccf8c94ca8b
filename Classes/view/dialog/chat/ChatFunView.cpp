#include "view/dialog/chat/ChatFunView.h"

ChatFunView* ChatFunView::create(int index, int channel) {
    auto* view = new ChatFunView();
    view->m_index = index;
    view->m_channel = channel;
    return engine::autoreleasedOrNull(view, view->init());
}
