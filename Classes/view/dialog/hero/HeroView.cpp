#include "view/dialog/hero/HeroView.h"

HeroView* HeroView::create() {
    auto* dialog = new HeroView();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}

HeroView* HeroView::create(int page) {
    auto* dialog = new HeroView();
    dialog->m_page = page;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
