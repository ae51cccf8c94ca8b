#include "view/dialog/hero/HVRUseSkillDlg.h"

HVRUseSkillDlg* HVRUseSkillDlg::create() {
    auto* dialog = new HVRUseSkillDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
