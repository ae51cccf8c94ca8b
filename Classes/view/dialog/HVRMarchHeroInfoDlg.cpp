#include "view/dialog/HVRMarchHeroInfoDlg.h"

HVRMarchHeroInfoDlg* HVRMarchHeroInfoDlg::create(const std::string& generalId, int flag) {
    auto* dialog = new (std::nothrow) HVRMarchHeroInfoDlg();
    if (!dialog) return nullptr;
    dialog->m_generalId = generalId;
    dialog->m_flag = flag;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
