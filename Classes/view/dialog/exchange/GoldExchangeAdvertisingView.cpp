#include "view/dialog/exchange/GoldExchangeAdvertisingView.h"

GoldExchangeAdvertisingView* GoldExchangeAdvertisingView::create() {
    auto* view = new (std::nothrow) GoldExchangeAdvertisingView();
    if (!view) return nullptr;
    const bool made = view->init();
    if (made) view->setContentSize(engine::Size(kWidth, kHeight));
    return engine::autoreleasedOrNull(view, made);
}
