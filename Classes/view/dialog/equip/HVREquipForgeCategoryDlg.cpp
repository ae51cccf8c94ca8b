#include "view/dialog/equip/HVREquipForgeCategoryDlg.h"

HVREquipForgeCategoryDlg* HVREquipForgeCategoryDlg::create() {
    auto* dialog = new HVREquipForgeCategoryDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
