/*
 * Shows one colour of the castle-colour picker and marks it as selected by a visible selection
 * node and a fully opaque picture. init loads the layout and adds the dimmed picture; setSelect
 * brightens a centred cell, and onTouchDown returns a selected one to the dimmed look. Clicks
 * leave through onTap.
 */
#include "view/guiExt/ColorTypeScrollCell.h"

#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "model/ColorInfo.h"

using namespace engine;

ColorTypeScrollCell* ColorTypeScrollCell::create(ColorInfo* info, Node* centreStrip, const Vec2& centre, int type) {
    auto* cell = new (std::nothrow) ColorTypeScrollCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(info, centreStrip, centre, type));
}

bool ColorTypeScrollCell::init(ColorInfo* info, Node* centreStrip, const Vec2& centre, int type) {
    if (!info) return false;
    m_info = info;
    if (!initCell(kLayout, info->index, centreStrip, centre, type, Size(kCellSize, kCellSize))) return false;
    m_picture = HVRLoadSprite::createSprite(info->picture);
    if (!m_picture) return false;
    // Cells start unselected, at opacity 150 of 255, or about 59 percent.
    m_picture->setOpacity(kDimmed);
    if (m_iconNode) m_iconNode->addChild(m_picture.get(), 1000);
    return true;
}

// Only a centred cell is changed. Order 100 draws it above its neighbours, which are added at 0.
void ColorTypeScrollCell::setSelect() {
    if (!checkValide()) return;
    if (m_picture) m_picture->setOpacity(255);
    if (getParent()) getParent()->reorderChild(this, 100);
    if (m_selectNode) m_selectNode->setVisible(true);
    if (m_iconNode) m_iconNode->setScale(1);
    if (m_button) m_button->setScale(1);
}

// The selection node's visibility serves as the selected state: a cell whose mark is hidden
// returns at once, and a marked one loses its mark and is dimmed, centred or not.
void ColorTypeScrollCell::onTouchDown() {
    if (!m_selectNode || !m_selectNode->isVisible()) return;
    m_selectNode->setVisible(false);
    if (m_button) {
        m_button->setVisible(true);
        m_button->setScale(1);
    }
    if (m_iconNode) m_iconNode->setScale(1);
    if (m_picture) m_picture->setOpacity(kDimmed);
}

void ColorTypeScrollCell::updateState() {
    if (checkValide()) return;
    if (m_selectNode) m_selectNode->setVisible(false);
    if (m_button) m_button->setVisible(true);
}

// In a static row (type 1) a hit on the button is enough and no glow plays. Other types need a
// confirming tap within the tolerance of 63, which posts the click before the glows start.
void ColorTypeScrollCell::onTap(Touch* touch) {
    if (m_type == 1) {
        if (isTouchInside(m_button.get(), touch)) postClick();
        return;
    }
    if (!isConfirmingTap(touch, kConfirmTolerance)) return;
    postClick();
    playGlows();
}

bool ColorTypeScrollCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_selectNode", Node*, m_selectNode);
    return HVRSnapPickerCell::onAssignCCBMemberVariable(target, memberName, node);
}
