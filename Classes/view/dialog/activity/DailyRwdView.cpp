#include "view/dialog/activity/DailyRwdView.h"

DailyRwdView* DailyRwdView::create() {
    auto* dialog = new DailyRwdView();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
