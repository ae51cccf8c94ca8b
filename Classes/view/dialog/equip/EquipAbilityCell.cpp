/*
 * Builds one name and value line from its layout, with the name looked up by key and the value
 * shown as given.
 */
#include "view/dialog/equip/EquipAbilityCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

EquipAbilityCell* EquipAbilityCell::create(const std::string& labelKey, const std::string& value, int index) {
    auto* cell = new (std::nothrow) EquipAbilityCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(labelKey, value, index));
}

bool EquipAbilityCell::init(const std::string& labelKey, const std::string& value, int index) {
    if (!CCTableViewTouchIFCell::init()) return false;
    // Binds the labels and the background, so it precedes their use; a member the layout did not
    // bind stays null and is skipped.
    if (Node* layout = CCBLoadFile(kLayout, this, this)) setContentSize(layout->getContentSize());
    if (m_abilityName) m_abilityName->setString(HVRRecordHelpers::text(labelKey));
    if (m_abilityData) m_abilityData->setString(value);
    // Shades alternate lines: index 0 hides the background, 1 shows it, 2 hides it again.
    if (m_bg) m_bg->setVisible(index % 2 == 1);
    return true;
}

bool EquipAbilityCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_abilityName", HVRLabel*, m_abilityName);
    HVR_BIND_MEMBER("m_abilityData", HVRLabel*, m_abilityData);
    HVR_BIND_MEMBER("m_bg", Node*, m_bg);
    return false;
}
