#include "view/dialog/Christmas/ChristmasDailyRwdView.h"

ChristmasDailyRwdView* ChristmasDailyRwdView::create() {
    auto* dialog = new ChristmasDailyRwdView();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
