/*
 * Builds one hero cell and keeps its look in step with its place in the row. create runs init,
 * which loads the layout and sets what depends on the hero; from then on selection, touches and
 * state updates end in showPlace, which asks checkValide and restyles the cell.
 */
#include "view/guiExt/HeroScrollCell.h"

#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "model/HVRHeroInfo.h"

using namespace engine;

HeroScrollCell* HeroScrollCell::create(HVRHeroInfo* hero, int index, Node* centreStrip, const Vec2& centre) {
    auto* cell = new (std::nothrow) HeroScrollCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(hero, index, centreStrip, centre));
}

bool HeroScrollCell::init(HVRHeroInfo* hero, int index, Node* centreStrip, const Vec2& centre) {
    if (!hero) return false;
    m_hero = hero;
    if (!initCell(kLayout, index, centreStrip, centre, 0, Size(kCellWidth, kCellHeight))) return false;
    m_icon = HVRLoadSprite::createSprite(hero->getHeadIcon());
    if (!m_icon) return false;
    if (m_iconNode) m_iconNode->addChild(m_icon.get(), 1000);
    // Read once, when the cell is built: showPlace leaves the grey picture and the lock mark
    // alone, so a later status change needs a new cell.
    const bool locked = hero->getHeroStatus() == -1;
    if (locked) HVRCommonUtils::setSpriteGray(m_icon.get(), true);
    if (m_lock) m_lock->setVisible(locked);
    if (m_kuang) m_kuang->setVisible(false);
    if (m_buttonNode) m_buttonNode->setScale(1);
    return true;
}

void HeroScrollCell::showPlace() {
    const bool centred = checkValide();
    // The raised cell needs the higher order: 220 wide at scale 1.1 is 242, more than the cell's
    // own width, so it would overlap its neighbours.
    if (getParent()) getParent()->reorderChild(this, centred ? 2 : 1);
    if (m_kuang) m_kuang->setVisible(centred);
    if (m_buttonNode) m_buttonNode->setScale(centred ? kRaised : 1);
    if (m_button) m_button->setVisible(!centred);
}

void HeroScrollCell::onTap(Touch* touch) {
    setSelect();
    // Any tap refreshes the look, but the click and the glows follow only a confirming one.
    if (!isConfirmingTap(touch, kConfirmTolerance)) return;
    postClick();
    playGlows();
}

bool HeroScrollCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_kuang", Sprite*, m_kuang);
    HVR_BIND_MEMBER("m_lock", Sprite*, m_lock);
    return HVRSnapPickerCell::onAssignCCBMemberVariable(target, memberName, node);
}
