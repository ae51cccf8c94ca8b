#include "view/dialog/activity/ActivityListView.h"

ActivityListView* ActivityListView::create() {
    auto* dialog = new ActivityListView();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
