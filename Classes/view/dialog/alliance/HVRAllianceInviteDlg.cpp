#include "view/dialog/alliance/HVRAllianceInviteDlg.h"

HVRAllianceInviteDlg* HVRAllianceInviteDlg::create(int kind, int mode, const std::string& itemId,
                                                   const std::string& text) {
    auto* dialog = new HVRAllianceInviteDlg();
    dialog->m_kind = kind;
    dialog->m_mode = mode;
    dialog->m_itemId = itemId;
    dialog->m_text = text;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
