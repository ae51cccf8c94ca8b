#include "view/dialog/HVRGeneralSkillListDlg.h"

#include <new>

HVRGeneralSkillListDlg* HVRGeneralSkillListDlg::create(HVRGeneralInfo* general, const std::string& id,
                                                       const std::string& text) {
    if (!general) return nullptr;
    auto* dialog = new (std::nothrow) HVRGeneralSkillListDlg();
    if (!dialog) return nullptr;
    dialog->m_general = general;
    dialog->m_id = id;
    dialog->m_text = text;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
