/*
 * Loads the view's layout with the view itself as owner, giving null if init() or the layout
 * fails.
 */
#include "view/dialog/kingdom/LittleKingsGiftView.h"

#include "Ext/GUI/CCBLoadFile.h"

LittleKingsGiftView* LittleKingsGiftView::create(int type) {
    auto* view = new LittleKingsGiftView(type);
    return engine::autoreleasedOrNull(view, view->init() && CCBLoadFile(kLayout, view, view) != nullptr);
}
