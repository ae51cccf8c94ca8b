/*
 * Shows one item of the synthesis strip and turns a short tap on its mark area into a notification
 * carrying the cell. create loads the layout, which binds the nodes, and then setData fills them.
 * A touch is accepted by where it starts and judged at its end by how far it moved and where it
 * was lifted. A tap doesn't change the mark here; that takes a call to setChosen.
 */
#include "view/dialog/equip/HVRMaterialSynthesisCell.h"

#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorkshopNotifications.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRToolController.h"

using namespace engine;

namespace {

constexpr float kIconSize = 90;

}  // namespace

HVRMaterialSynthesisCell* HVRMaterialSynthesisCell::create(int itemId, Node* strip) {
    auto* cell = new (std::nothrow) HVRMaterialSynthesisCell();
    if (!cell) return nullptr;
    const bool made = cell->CCTableViewTouchIFCell::init();
    if (made) {
        CCBLoadFile(kLayout, cell, cell);
        cell->m_strip = strip;
        cell->setData(itemId);
    }
    return autoreleasedOrNull(cell, made);
}

// Clears the mark too, so a cell given another item doesn't keep the choice made for the old one.
void HVRMaterialSynthesisCell::setData(int itemId) {
    setChosen(false);
    m_itemId = itemId;
    HVRToolInfo* item = HVRToolController::getInstance()->getToolInfoById(itemId);
    if (m_count) m_count->setString(std::to_string(item->getCNT()));
    if (!m_nodeIcon) return;
    m_nodeIcon->removeAllChildren();
    // The background is added before the icon, so the icon is drawn on top of it.
    for (const std::string& picture : {HVREquipmentController::getInstance()->getToolEqBgByColor(item->color),
                                       HVRCommonUtils::getIcon(std::to_string(itemId))})
        if (Sprite* sprite = HVRLoadSprite::createSprite(picture)) {
            HVRCommonUtils::setSpriteMaxSize(sprite, kIconSize, true);
            m_nodeIcon->addChild(sprite);
        }
}

void HVRMaterialSynthesisCell::setChosen(bool chosen) {
    if (m_selected_flag) m_selected_flag->setVisible(chosen);
}

// The mark's visibility is the only record of the choice; without a bound mark the answer is
// false.
bool HVRMaterialSynthesisCell::isChosen() const { return m_selected_flag && m_selected_flag->isVisible(); }

void HVRMaterialSynthesisCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void HVRMaterialSynthesisCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

bool HVRMaterialSynthesisCell::onTouchBegan(Touch* touch, Event*) {
    // A cell can reach beyond the visible strip, so touches outside the strip's node are refused.
    // Without a strip, any place is accepted.
    m_touching = !m_strip || isTouchInside(m_strip, touch);
    m_touchStart = touch->getLocation();
    return m_touching;
}

void HVRMaterialSynthesisCell::onTouchEnded(Touch* touch, Event*) {
    if (!m_touching) return;
    m_touching = false;
    const Vec2 end = touch->getLocation();
    // A larger move on either axis counts as scrolling: 5 across and 4 up is still a tap, 6 up is
    // not.
    if (std::fabs(end.x - m_touchStart.x) > kMaxTapMove || std::fabs(end.y - m_touchStart.y) > kMaxTapMove) return;
    if (m_selected_flag && isTouchInside(m_selected_flag.get(), touch))
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kEquipmentSyn, this);
}

bool HVRMaterialSynthesisCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nodeIcon", Node*, m_nodeIcon);
    HVR_BIND_MEMBER("m_selected_flag", Node*, m_selected_flag);
    HVR_BIND_MEMBER("m_count", HVRLabel*, m_count);
    return false;
}
