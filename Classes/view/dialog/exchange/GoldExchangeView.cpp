#include "view/dialog/exchange/GoldExchangeView.h"

GoldExchangeView* GoldExchangeView::create() {
    auto* view = new GoldExchangeView();
    return engine::autoreleasedOrNull(view, view->init());
}
