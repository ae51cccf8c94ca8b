#include "view/dialog/storeAndBag/HVRUseCDToolDlg.h"

HVRUseCDToolDlg* HVRUseCDToolDlg::create() {
    auto* dialog = new HVRUseCDToolDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}

HVRUseCDToolDlg* HVRUseCDToolDlg::create(const std::string& id, int kind) {
    auto* dialog = new HVRUseCDToolDlg();
    dialog->m_id = id;
    dialog->m_kind = kind;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
