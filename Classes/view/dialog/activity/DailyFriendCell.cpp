/*
 * Shows a friend's name with a tick that the player can switch, and writes each switch straight
 * into the shared HVRFBFriendInfo. init copies the starting state from the friend to the button
 * and the tick; after that onSelectClick keeps all three equal.
 */
#include "view/dialog/activity/DailyFriendCell.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"

using namespace engine;

// Refuses a null friend because init reads its name and state without a test; for the same reason
// m_friend is set before init runs.
DailyFriendCell* DailyFriendCell::create(HVRFBFriendInfo* friendInfo, Node* activeArea) {
    if (!friendInfo) return nullptr;
    auto* cell = new (std::nothrow) DailyFriendCell();
    if (!cell) return nullptr;
    cell->m_friend = friendInfo;
    cell->m_activeArea = activeArea;
    return autoreleasedOrNull(cell, cell->init());
}

DailyFriendCell::~DailyFriendCell() {
    // The flag stays false when Node::init fails, so a sheet that was not taken is not given back.
    if (m_sheetHeld) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool DailyFriendCell::init() {
    if (!Node::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_sheetHeld = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (root) setContentSize(root->getContentSize());
    setLabelText(m_nameTxt.get(), m_friend->name);
    if (m_selectBtn) m_selectBtn->setSelected(m_friend->selected);
    // The tick follows the button, so without a bound button it stays hidden even for a selected
    // friend.
    if (m_selectSpr) m_selectSpr->setVisible(m_selectBtn && m_selectBtn->isSelected());
    return true;
}

void DailyFriendCell::onSelectClick(Ref*, Control::EventType) {
    // The parent test guards m_activeArea, which is not held and may be gone once the cell is
    // detached.
    Node* area = getParent() ? m_activeArea : nullptr;
    if (!area || !area->isVisible() || !m_selectBtn) return;
    const bool selected = !m_selectBtn->isSelected();
    m_selectBtn->setSelected(selected);
    if (m_selectSpr) m_selectSpr->setVisible(selected);
    m_friend->selected = selected;
}

SelectorResolver::ControlHandler DailyFriendCell::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onSelectClick", onSelectClick);
    return {};
}

bool DailyFriendCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameTxt", HVRLabel*, m_nameTxt);
    HVR_BIND_MEMBER("m_selectBtn", ControlButton*, m_selectBtn);
    HVR_BIND_MEMBER("m_selectSpr", Sprite*, m_selectSpr);
    return false;
}
