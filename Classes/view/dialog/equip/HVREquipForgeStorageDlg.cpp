#include "view/dialog/equip/HVREquipForgeStorageDlg.h"

HVREquipForgeStorageDlg* HVREquipForgeStorageDlg::create() {
    auto* dialog = new HVREquipForgeStorageDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
