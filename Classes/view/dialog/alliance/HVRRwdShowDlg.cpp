#include "view/dialog/alliance/HVRRwdShowDlg.h"

HVRRwdShowDlg* HVRRwdShowDlg::create(engine::Array* rewards, bool canClaim, const std::string& step, int kind) {
    auto* dialog = new (std::nothrow) HVRRwdShowDlg();
    if (!dialog) return nullptr;
    dialog->m_rewards = rewards;
    dialog->m_canClaim = canClaim;
    dialog->m_step = step;
    dialog->m_kind = kind;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
