#include "view/dialog/storeAndBag/HVRUseToolDlg.h"

HVRUseToolDlg* HVRUseToolDlg::create(const std::string& listKey, engine::Dictionary* dict, const std::string& title) {
    auto* dialog = new HVRUseToolDlg();
    dialog->m_listKey = listKey;
    dialog->m_dict = dict;
    dialog->m_title = title;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
