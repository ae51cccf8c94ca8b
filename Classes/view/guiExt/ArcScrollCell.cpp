/*
 * Draws one item of the arc picker and switches it between a full-size look with a selection frame
 * and a shrunken one. setSelect enlarges the cell when checkValide accepts it, while updateState
 * and onTouchDown shrink it. The frame's visibility doubles as the record of which look is on.
 * Taps end in postClick, under conditions that depend on the picker type.
 */
#include "view/guiExt/ArcScrollCell.h"

#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsIcons.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "model/ArcInfo.h"

using namespace engine;

ArcScrollCell* ArcScrollCell::create(ArcInfo* info, Node* centreStrip, const Vec2& centre, int type) {
    auto* cell = new (std::nothrow) ArcScrollCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(info, centreStrip, centre, type));
}

bool ArcScrollCell::init(ArcInfo* info, Node* centreStrip, const Vec2& centre, int type) {
    if (!info) return false;
    m_info = info;
    if (!initCell(kLayout, info->index, centreStrip, centre, type, Size(kCellSize, kCellSize))) return false;
    holdSheet(info->sheetIndex);
    int numeral = 0;
    // The numeral is one above the number read from the id, so 0 shows as I. Its z-order of 1002
    // keeps it over the picture at 1000.
    if (idNumber(info->id, numeral) && m_iconNode) {
        m_numeral = HVRCommonUtils::getRomanSprite(numeral + 1);
        if (m_numeral) m_iconNode->addChild(m_numeral.get(), 1002);
    }
    m_icon = HVRLoadSprite::createSprite(info->picture);
    // An item whose picture yields no sprite fails init, so no cell is made for it.
    if (!m_icon) return false;
    if (info->locked) {
        HVRCommonUtils::setSpriteGray(m_icon.get(), true);
        HVRCommonUtils::setSpriteGray(m_button.get(), true);
        HVRCommonUtils::setSpriteGray(m_numeral.get(), true);
    }
    HVRCommonUtils::setSpriteMaxSize(m_icon.get(), static_cast<float>(info->maxSize), true);
    if (m_iconNode) m_iconNode->addChild(m_icon.get(), 1000);
    return true;
}

void ArcScrollCell::afterFadeOut() {
    if (m_selectNode) {
        m_selectNode->setVisible(true);
        m_selectNode->setScale(1);
    }
    if (m_iconNode) m_iconNode->setScale(1);
    if (m_button) m_button->setScale(1);
}

void ArcScrollCell::setSelect() {
    if (!checkValide()) return;
    // Raises the chosen cell over siblings of lower z-order that overlap it.
    if (getParent()) getParent()->reorderChild(this, 100);
    afterFadeOut();
}

void ArcScrollCell::shrink() {
    if (m_selectNode) m_selectNode->setVisible(false);
    if (m_button) m_button->setVisible(true);
    for (Node* node : {static_cast<Node*>(m_iconNode.get()), static_cast<Node*>(m_button.get()), m_selectNode.get()})
        if (node) node->setScale(kShrunk);
}

void ArcScrollCell::onTouchDown() {
    // A hidden frame means the cell is already shrunk, so there is nothing to do.
    if (!m_selectNode || !m_selectNode->isVisible()) return;
    shrink();
}

void ArcScrollCell::updateState() {
    // A centred cell is left as it is here; enlarging it is up to setSelect.
    if (checkValide()) return;
    shrink();
}

void ArcScrollCell::onTap(Touch* touch) {
    // Type 1 reacts to a tap inside the button and plays no glow. Other types need a confirming
    // tap, with a tolerance of 63, half the cell size of 126.
    if (m_type == 1) {
        if (isTouchInside(m_button.get(), touch)) postClick();
        return;
    }
    if (!isConfirmingTap(touch, kConfirmTolerance)) return;
    postClick();
    playGlows();
}

void ArcScrollCell::visit(Renderer* renderer) {
    // The lift must precede the base visit so that this frame is drawn at the new position.
    liftOntoArc();
    if (m_icon && m_iconNode && m_info && m_info->picture == "pic417000_2.png") m_iconNode->setPositionX(15);
    HVRSnapPickerCell::visit(renderer);
}

bool ArcScrollCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_selectNode", Node*, m_selectNode);
    return HVRSnapPickerCell::onAssignCCBMemberVariable(target, memberName, node);
}
