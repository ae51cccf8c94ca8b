#include "view/dialog/equip/HVREquipDisassembleDlg.h"

HVREquipDisassembleDlg* HVREquipDisassembleDlg::create(bool fromForge, const std::string& uuid, engine::Node*) {
    auto* dialog = new HVREquipDisassembleDlg();
    dialog->m_fromForge = fromForge;
    dialog->m_uuid = uuid;
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
