#include "view/dialog/storeAndBag/HVRUseItemStatusDlg.h"

HVRUseItemStatusDlg* HVRUseItemStatusDlg::create(int statusType, const std::string& title, const std::string& text) {
    auto* dialog = new HVRUseItemStatusDlg();
    dialog->m_statusType = statusType;
    dialog->m_title = title;
    dialog->m_text = text;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
