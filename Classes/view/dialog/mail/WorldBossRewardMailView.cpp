#include "view/dialog/mail/WorldBossRewardMailView.h"

#include <new>

WorldBossRewardMailView* WorldBossRewardMailView::create(HVRMailInfo* mail) {
    if (!mail) return nullptr;
    auto* dialog = new (std::nothrow) WorldBossRewardMailView();
    if (!dialog) return nullptr;
    dialog->m_mail = mail;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
