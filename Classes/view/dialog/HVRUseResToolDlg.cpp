#include "view/dialog/HVRUseResToolDlg.h"

HVRUseResToolDlg* HVRUseResToolDlg::create(int resourceType, const std::string& owner, const std::string& viewName,
                                           int amount) {
    auto* dialog = new HVRUseResToolDlg();
    dialog->m_resourceType = resourceType;
    dialog->m_owner = owner;
    dialog->m_viewName = viewName;
    dialog->m_amount = amount;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
