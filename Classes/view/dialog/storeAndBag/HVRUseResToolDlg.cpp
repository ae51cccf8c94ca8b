/*
 * Creates the resource window and stores the request on it only after init, so init itself runs
 * with the default field values.
 */
#include "view/dialog/storeAndBag/HVRUseResToolDlg.h"

HVRUseResToolDlg* HVRUseResToolDlg::create() {
    auto* dialog = new HVRUseResToolDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}

HVRUseResToolDlg* HVRUseResToolDlg::create(int resourceType, const std::string& owner, const std::string& viewName,
                                           int amount) {
    HVRUseResToolDlg* dialog = create();
    // When creation fails nothing is stored and the caller receives the null.
    if (dialog) {
        dialog->m_resourceType = resourceType;
        dialog->m_owner = owner;
        dialog->m_viewName = viewName;
        dialog->m_amount = amount;
    }
    return dialog;
}
