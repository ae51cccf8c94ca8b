/*
 * Fills one table page with the bust belonging to a picture name. The layout is loaded once in
 * initCell; after that setData stores a new name and refreshView swaps the sprite, so a cell can
 * be used again for another page.
 */
#include "view/dialog/HVRGeneralPicCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"

using namespace engine;

HVRGeneralPicCell* HVRGeneralPicCell::create(const std::string& name) {
    auto* cell = new (std::nothrow) HVRGeneralPicCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(name));
}

bool HVRGeneralPicCell::initCell(const std::string& name) {
    if (!TableViewCell::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // Has to follow the layout load, because refreshView draws into the m_picNode bound there.
    setData(name);
    return true;
}

void HVRGeneralPicCell::setData(const std::string& name) {
    m_name = name;
    refreshView();
}

void HVRGeneralPicCell::refreshView() {
    // Without the node the name is still stored, but nothing is drawn.
    if (!m_picNode) return;
    // Clearing first keeps busts from piling up when the cell is reused. If the new bust can't be
    // made, the page stays empty rather than showing the old one.
    m_picNode->removeAllChildren();
    if (Sprite* bust = HVRLoadSprite::createSprite(HVRCommonUtils::getUserBustPic(m_name))) {
        bust->setScale(kBustScale);
        bust->setPositionY(kBustY);
        m_picNode->addChild(bust);
    }
}

SelectorResolver::MenuItemHandler HVRGeneralPicCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRGeneralPicCell::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool HVRGeneralPicCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    return false;
}
