#include "view/dialog/kingdom/ManagerKingdomView.h"

ManagerKingdomView* ManagerKingdomView::create() {
    auto* dialog = new ManagerKingdomView();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
