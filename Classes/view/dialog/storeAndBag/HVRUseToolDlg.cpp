/*
 * Creates the item use window and records the list key and title it was opened with; the
 * dictionary argument is unnamed here and goes unused.
 */
#include "view/dialog/storeAndBag/HVRUseToolDlg.h"

HVRUseToolDlg* HVRUseToolDlg::create() {
    auto* dialog = new HVRUseToolDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}

HVRUseToolDlg* HVRUseToolDlg::create(const std::string& listKey, engine::Dictionary*, const std::string& title) {
    HVRUseToolDlg* dialog = create();
    if (dialog) {
        dialog->m_listKey = listKey;
        dialog->m_titleKey = title;
    }
    return dialog;
}
