/*
 * Creates the treasure page using only the base dialog's initialisation.
 */
#include "view/dialog/activity/BaoZangView.h"

BaoZangView* BaoZangView::create() {
    auto* dialog = new BaoZangView();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
