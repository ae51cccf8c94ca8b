#include "view/dialog/vip/VipDetailView.h"

VipDetailView* VipDetailView::create() {
    auto* dialog = new VipDetailView();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
