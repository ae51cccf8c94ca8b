#include "view/dialog/hero/HeroView.h"

HeroView* HeroView::create() {
    auto* dialog = new HeroView();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
