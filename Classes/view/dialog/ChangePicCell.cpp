/*
 * Shows one selectable picture and lets a group of cells agree on a single mark without knowing
 * each other. A touch is tested where it begins and again where it ends; the cell then marks
 * itself and posts its name, and each observing cell compares that name with its own in clickHead.
 * setData can refill a cell with another name at any time. A cell observes only between onEnter
 * and onExit.
 */
#include "view/dialog/ChangePicCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRHeadPictureNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "model/HVRGlobalData.h"

using namespace engine;

ChangePicCell* ChangePicCell::create(const std::string& name) {
    auto* cell = new (std::nothrow) ChangePicCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(name));
}

bool ChangePicCell::initCell(const std::string& name) {
    if (!TableViewCell::init()) return false;
    // Loading the layout with this cell as owner binds m_head and the other nodes, so it has to
    // come before setData, which fills them.
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    setData(name);
    return true;
}

void ChangePicCell::setData(const std::string& name) {
    m_name = name;
    if (m_head) {
        // The old picture goes first, so a refilled cell does not stack two. If no sprite can be
        // made for the name, the head stays empty.
        m_head->removeAllChildren();
        if (Sprite* picture = HVRLoadSprite::createSprite(name + ".png")) {
            picture->setScale(kPictureScale);
            m_head->addChild(picture);
        }
    }
    // The record's picture as a file name: an empty or "0" picture is the default one.
    const bool current = HVRCommonUtils::getUserHeadPic(name) == HVRGlobalData::shared()->playerInfo.getPic();
    // Set in both directions, because a refilled cell may still carry the mark of its former name.
    if (m_selectNode) m_selectNode->setVisible(current);
}

void ChangePicCell::clickHead(Ref* object) {
    auto* name = dynamic_cast<String*>(object);
    // A posted object that is not a String gives a null name and clears the mark.
    if (m_selectNode) m_selectNode->setVisible(name && name->getString() == m_name);
}

void ChangePicCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &ChangePicCell::clickHead, notice::kPicClick);
}

void ChangePicCell::onExit() {
    setTouchEnabled(false);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kPicClick);
    CCTableViewTouchIFCell::onExit();
}

bool ChangePicCell::onTouchBegan(Touch* touch, Event*) {
    // False leaves the touch unclaimed, so onTouchEnded does not follow for it. A layout without
    // m_clickNode makes the cell deaf to touches.
    return m_clickNode && isNodeVisible(this) && isTouchInside(m_clickNode.get(), touch);
}

void ChangePicCell::onTouchEnded(Touch* touch, Event*) {
    bool onPicture = m_selectNode && isTouchInside(m_selectNode.get(), touch);
    if (m_head)
        for (Node* picture : m_head->getChildren()) onPicture = onPicture || isTouchInside(picture, touch);
    if (!onPicture) return;
    // The mark appears before the post; clickHead then reaches the same result for this cell,
    // since the posted name equals m_name.
    if (m_selectNode) m_selectNode->setVisible(true);
    // The name travels in its own string: a cell recycled by an observer keeps the post intact.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kPicClick, String::create(m_name));
}

SelectorResolver::MenuItemHandler ChangePicCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler ChangePicCell::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool ChangePicCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_head", Node*, m_head);
    HVR_BIND_MEMBER("m_selectNode", Node*, m_selectNode);
    HVR_BIND_MEMBER("m_clickNode", Node*, m_clickNode);
    return false;
}
