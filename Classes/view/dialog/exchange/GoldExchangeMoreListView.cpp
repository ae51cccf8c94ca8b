#include "view/dialog/exchange/GoldExchangeMoreListView.h"

GoldExchangeMoreListView* GoldExchangeMoreListView::create(int offerId, int variant) {
    auto* view = new GoldExchangeMoreListView();
    view->m_offerId = offerId;
    view->m_variant = variant;
    return engine::autoreleasedOrNull(view, view->init());
}
