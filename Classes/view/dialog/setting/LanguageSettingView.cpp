#include "view/dialog/setting/LanguageSettingView.h"

LanguageSettingView* LanguageSettingView::create(bool flagPicker) {
    auto* view = new LanguageSettingView();
    view->m_flagPicker = flagPicker;
    return engine::autoreleasedOrNull(view, view->init());
}
