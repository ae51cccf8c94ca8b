#include "view/dialog/exchange/ActivityBox.h"

ActivityBox* ActivityBox::create(int toggle) {
    auto* box = new ActivityBox();
    box->m_toggle = toggle;
    return engine::autoreleasedOrNull(box, box->init());
}
