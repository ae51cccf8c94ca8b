/*
 * Shows one row of a level list: setData compares the row's level with the titan controller's
 * current and highest levels and switches the star and lock icons to match.
 */
#include "view/dialog/titan/HVRTitanLevelCell.h"

#include <string>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "scene/Titan/HVRTitanController.h"

using namespace engine;

HVRTitanLevelCell* HVRTitanLevelCell::create(int level) {
    auto* cell = new (std::nothrow) HVRTitanLevelCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initWithLevel(level));
}

bool HVRTitanLevelCell::initWithLevel(int level) {
    if (!Node::init()) return false;
    // Loading also binds the icons and the label, so setData has to come after it. The cell takes
    // over the size of the layout's root.
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    setData(level);
    return true;
}

void HVRTitanLevelCell::setData(int level) {
    HVRTitanController* titan = HVRTitanController::getInstance();
    m_levelId = level;
    // Both marks are a snapshot of the controller, so setData must run again after its levels
    // change. With current level 3 and highest level 5, row 3 has the star, row 5 is open and row
    // 6 is locked.
    m_selected = level == titan->getCurrentLevel();
    m_locked = level > titan->getMaxLevelReached();
    if (m_star) m_star->setVisible(m_selected && !m_locked);
    if (m_locked_icon) m_locked_icon->setVisible(m_locked);
    if (m_unlocked_icon) m_unlocked_icon->setVisible(!m_locked);
    if (m_level_label) m_level_label->setString(std::to_string(level));
}

SelectorResolver::MenuItemHandler HVRTitanLevelCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRTitanLevelCell::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool HVRTitanLevelCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_level_node", Node*, m_level_node);
    HVR_BIND_MEMBER("m_star", Scale9Sprite*, m_star);
    HVR_BIND_MEMBER("m_level_label", HVRLabel*, m_level_label);
    HVR_BIND_MEMBER("m_locked_icon", Scale9Sprite*, m_locked_icon);
    HVR_BIND_MEMBER("m_unlocked_icon", Scale9Sprite*, m_unlocked_icon);
    return false;
}
