/*
 * Shows one friend from a dictionary and writes the player's choice back into that same
 * dictionary, so whoever supplied it finds the selection there. create stores the dictionary
 * before init runs, because init loads the layout and then fills it through setData. A picture
 * needs both an address and a running node, so setData and onEnter each call loadPicture, and the
 * later of the two starts the load.
 */
#include "view/dialog/facebook/FriendPicCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRInviteNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/LoadWebImg.h"
#include "model/HVRDictReader.h"

using namespace engine;

FriendPicCell* FriendPicCell::create(Dictionary* friendInfo, Node* touchArea) {
    auto* cell = new (std::nothrow) FriendPicCell();
    if (!cell) return nullptr;
    cell->m_friend = friendInfo;
    cell->m_touchArea = touchArea;
    return autoreleasedOrNull(cell, cell->init());
}

FriendPicCell::~FriendPicCell() = default;

bool FriendPicCell::init() {
    if (!TableViewCell::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    setData(m_friend.get());
    return true;
}

// The test counts bytes and the cut counts characters: a plain name of 9 letters stays whole, one
// of 10 keeps its first 8 and gets "...".
std::string FriendPicCell::shownName(const std::string& name) {
    if (name.size() <= kNameBytes) return name;
    return HVRCommonUtils::subStrByUtf8(name, 0, kNameChars) + "...";
}

void FriendPicCell::setData(Dictionary* friendInfo) {
    m_friend = friendInfo;
    if (!friendInfo) return;
    if (m_head) {
        // A refilled tile still holds the former friend's picture, which has to go before the new
        // one is added.
        m_head->removeAllChildrenWithCleanup(true);
        m_picture = LoadWebImg::create();
        m_pictureUrl = HVRDictReader::getString(friendInfo, "picture");
        if (m_picture) {
            m_picture->setScale(kPictureScale);
            m_head->addChild(m_picture.get());
            loadPicture();
        }
    }
    if (m_selectNode) m_selectNode->setVisible(HVRDictReader::getString(friendInfo, "flag") == "1");
    if (m_nameTxt) m_nameTxt->setString(shownName(HVRDictReader::getString(friendInfo, "name")));
}

void FriendPicCell::loadPicture() {
    if (m_picture && isRunning() && !m_pictureUrl.empty()) m_picture->setLoadURL(m_pictureUrl);
}

void FriendPicCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
    loadPicture();
}

void FriendPicCell::onExit() {
    setTouchEnabled(false);
    // m_pictureUrl is kept, so onEnter can ask for the same picture again when the tile comes
    // back.
    if (m_picture) m_picture->cleanup();
    CCTableViewTouchIFCell::onExit();
}

bool FriendPicCell::touchOnTile(Touch* touch) {
    return m_clickNode && isNodeVisible(this) && isTouchInside(m_clickNode.get(), touch) &&
           (!m_touchArea || isTouchInside(m_touchArea, touch));
}

bool FriendPicCell::onTouchBegan(Touch* touch, Event*) { return touchOnTile(touch); }

void FriendPicCell::onTouchEnded(Touch* touch, Event*) {
    if (!m_friend || !touchOnTile(touch)) return;
    // Whatever is not "1" counts as unselected, so the first tap selects.
    const bool selected = HVRDictReader::getString(m_friend.get(), "flag") != "1";
    // The flag is stored before the notice goes out, so observers already read the new choice.
    m_friend->setObject(String::create(selected ? "1" : "0"), "flag");
    if (m_selectNode) m_selectNode->setVisible(selected);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kFBInviteCellClick);
}

SelectorResolver::MenuItemHandler FriendPicCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler FriendPicCell::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool FriendPicCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_head", Node*, m_head);
    HVR_BIND_MEMBER("m_selectNode", Node*, m_selectNode);
    HVR_BIND_MEMBER("m_clickNode", Node*, m_clickNode);
    HVR_BIND_MEMBER("m_nameTxt", HVRLabel*, m_nameTxt);
    return false;
}
