#include "view/dialog/mail/WorldBossMailView.h"

#include <new>

WorldBossMailView* WorldBossMailView::create(HVRMailInfo* mail) {
    if (!mail) return nullptr;
    auto* dialog = new (std::nothrow) WorldBossMailView();
    if (!dialog) return nullptr;
    dialog->m_mail = mail;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
