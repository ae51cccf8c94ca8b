#include "view/dialog/kingdom/CheckKingdomView.h"

#include "Ext/GUI/CCBLoadFile.h"

CheckKingdomView* CheckKingdomView::create(int serverId) {
    auto* view = new CheckKingdomView(serverId);
    return engine::autoreleasedOrNull(view, view->init() && CCBLoadFile(kLayout, view, view) != nullptr);
}
