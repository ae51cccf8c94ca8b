#include "view/dialog/HVRPlayerInfoBtnDlg.h"

HVRPlayerInfoBtnDlg* HVRPlayerInfoBtnDlg::create(const std::string& text) {
    auto* dialog = new (std::nothrow) HVRPlayerInfoBtnDlg();
    if (!dialog) return nullptr;
    dialog->m_text = text;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}

void HVRPlayerInfoBtnDlg::InitBtns(const std::string& uid, const std::string& name) {
    m_uid = uid;
    m_name = name;
}
