/*
 * Shows one material's icon, count and quality frame, looked up once while the cell is created.
 */
#include "view/dialog/equipment/HVREquipMaterialCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVREQUMController.h"
#include "model/HVRToolInfo.h"

using namespace engine;

HVREquipMaterialCell* HVREquipMaterialCell::create(const std::string& itemId, int quality, int count) {
    auto* cell = new (std::nothrow) HVREquipMaterialCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(itemId, quality, count));
}

bool HVREquipMaterialCell::init(const std::string& itemId, int quality, int count) {
    if (!Node::init()) return false;
    m_itemId = itemId;
    m_quality = quality;
    m_count = count;
    // The values are stored and the layout loaded first, since setIconAndPinzhi reads both.
    CCBLoadFile(kLayout, this, this);
    setIconAndPinzhi();
    return true;
}

void HVREquipMaterialCell::setIconAndPinzhi() {
    HVREQUMController* equipment = HVREQUMController::getInstance();
    // An unknown id leaves the layout's own icon and label untouched; the frame below depends only
    // on the quality and is still set.
    if (const HVRToolInfo* material = equipment->getMateralInfoByItemId(m_itemId)) {
        if (m_material_icon) HVRLoadSprite::setTexture(m_material_icon.get(), material->icon + ".png");
        if (m_material_label) {
            // Only -1 hides the label, so a count of 0 is shown as "0".
            m_material_label->setVisible(m_count != -1);
            if (m_count != -1) m_material_label->setString(std::to_string(m_count));
        }
    }
    if (m_pinzhi_color) HVRLoadSprite::setTexture(m_pinzhi_color.get(), equipment->getToolBgByColor(m_quality));
}

bool HVREquipMaterialCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_pinzhi_color", Sprite*, m_pinzhi_color);
    HVR_BIND_MEMBER("m_material_label", HVRLabel*, m_material_label);
    HVR_BIND_MEMBER("m_material_icon", Sprite*, m_material_icon);
    // The touch area handed out by getTouchableNode; this cell handles no touches itself.
    HVR_BIND_MEMBER("m_icon_kuang", Node*, m_icon_kuang);
    return false;
}
