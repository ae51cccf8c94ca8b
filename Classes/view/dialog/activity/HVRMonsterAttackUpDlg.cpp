#include "view/dialog/activity/HVRMonsterAttackUpDlg.h"

HVRMonsterAttackUpDlg* HVRMonsterAttackUpDlg::create() {
    auto* dialog = new HVRMonsterAttackUpDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
