#include "view/dialog/facebook/BaoZangView.h"

BaoZangView* BaoZangView::create() {
    auto* dialog = new BaoZangView();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
