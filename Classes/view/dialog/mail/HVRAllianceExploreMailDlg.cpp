#include "view/dialog/mail/HVRAllianceExploreMailDlg.h"

#include <new>

HVRAllianceExploreMailDlg* HVRAllianceExploreMailDlg::create(HVRMailAllianceMonsterInfo* mail) {
    if (!mail) return nullptr;
    auto* dialog = new (std::nothrow) HVRAllianceExploreMailDlg();
    if (!dialog) return nullptr;
    dialog->m_mail = mail;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
