#include "view/dialog/Christmas/ChristmasAndNewYearView.h"

ChristmasAndNewYearView* ChristmasAndNewYearView::create() {
    auto* dialog = new ChristmasAndNewYearView();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
