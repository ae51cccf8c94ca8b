/*
 * Shows one reward as a framed picture with its count and reports touches on it. Creation loads
 * the layout and picks the drawing by reward type, storing the name and description on the way. A
 * touch inside both the cell's area and the clip node posts those texts with a world position;
 * ending or cancelling the touch posts the closing notice. The cell draws no tip itself, it only
 * notifies observers.
 */
#include "view/dialog/activity/RepayItemCell.h"

#include <cctype>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRExcitingEventsNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "controller/HVRItemIcons.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kItemType = 7;
constexpr int kType14 = 14;
constexpr int kGoldResource = 5;

// A whole decimal number of a few digits: the only id a resource reward may carry.
bool isSmallNumber(const std::string& text) {
    // Four digits at most, so 9999 is the largest id accepted; signs, spaces and empty text fail.
    if (text.empty() || text.size() > 4) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

RepayItemCell* RepayItemCell::create(const std::string& idText, int type, int count, int index, Node* clipNode) {
    auto* cell = new (std::nothrow) RepayItemCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(idText, type, count, index, clipNode));
}

bool RepayItemCell::init(const std::string& idText, int type, int count, int, Node* clipNode) {
    if (!CCIFTouchNode::init()) return false;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    m_clipNode = clipNode;
    setLabelText(m_lblNum.get(), CC_CMDITOA(count));
    // The count is already set, so a layout without the icon node still gives a usable cell, with
    // empty name and description.
    if (!m_nodeIcon) return true;
    m_nodeIcon->removeAllChildren();
    // Added first so that the backgrounds and icons below are drawn over it.
    if (Sprite* frame = HVRLoadSprite::createSprite("item_cell_border.png")) {
        HVRCommonUtils::setSpriteMaxSize(frame, kFrameSize);
        m_nodeIcon->addChild(frame);
    }
    if (type == kItemType) {
        m_name = HVRCommonUtils::getNameById(idText, 0);
        // The property holds a text key, not the text, so it goes through the text lookup.
        const std::string key = HVRCommonUtils::getPropById(idText, "description");
        m_des = key.empty() ? std::string() : H::text(key);
        HVRCommonUtils::createGoodsIcon(H::parseInt(idText), m_nodeIcon.get(), Size(kIconSize, kIconSize), nullptr, nullptr,
                                        nullptr);
    } else if (type != kType14) {
        drawResource(idText);
    }
    return true;
}

// Draws a resource's background and icon and stores its name; the description stays empty. Called
// from init after m_nodeIcon has been checked, and it uses that node without a check of its own.
void RepayItemCell::drawResource(const std::string& idText) {
    if (!isSmallNumber(idText)) return;
    const int resource = H::parseInt(idText);
    const std::string picture = HVRCommonUtils::getResourceIconByType(resource);
    // Without a loaded picture the cell keeps the bare frame, and its name stays empty too.
    if (picture.empty() || !HVRLoadSprite::getSF(picture)) return;
    // Resource 5 gets the background of quality 2, the others that of quality 0.
    const int quality = resource == kGoldResource ? 2 : 0;
    if (Sprite* background = HVRLoadSprite::createSprite(HVRCommonUtils::getToolBgByColor(quality))) {
        HVRCommonUtils::setSpriteMaxSize(background, kIconSize, true);
        m_nodeIcon->addChild(background);
    }
    if (Sprite* icon = HVRLoadSprite::createSprite(picture)) {
        HVRCommonUtils::setSpriteMaxSize(icon, kResourceSize, true);
        m_nodeIcon->addChild(icon);
    }
    m_name = HVRCommonUtils::getResourceNameByType(resource);
}

void RepayItemCell::onEnter() {
    CCIFTouchNode::onEnter();
    // Touches are taken only while the cell is in the scene; onExit turns them off again.
    setTouchEnabled(true);
}

void RepayItemCell::onExit() {
    setTouchEnabled(false);
    CCIFTouchNode::onExit();
}

bool RepayItemCell::onTouchBegan(Touch* touch, Event*) {
    if (!m_sprBG || !isTouchInside(m_sprBG.get(), touch)) return false;
    // A cell scrolled out of view still has a position, so the clip node is tested too to keep
    // hidden cells from answering.
    if (m_clipNode && !isTouchInside(m_clipNode, touch)) return false;
    // A node's position is relative to its parent, so the parent does the conversion to world
    // space.
    const Vec2 at = m_sprBG->getParent() ? m_sprBG->getParent()->convertToWorldSpace(m_sprBG->getPosition())
                                         : m_sprBG->getPosition();
    // Plain values: the observers read them while the post runs and keep nothing.
    Array* tip = Array::create();
    tip->addObject(String::create(m_name));
    tip->addObject(String::create(m_des));
    tip->addObject(Integer::create(static_cast<int>(at.x)));
    tip->addObject(Integer::create(static_cast<int>(at.y)));
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kRepayViewShowDes, tip);
    // Claiming the touch is what brings its end or cancel back here, and with it the closing
    // notice.
    return true;
}

void RepayItemCell::onTouchEnded(Touch*, Event*) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kRepayViewCloseDes);
}

// A cancelled touch must close the tip as well, or it would stay open.
void RepayItemCell::onTouchCancelled(Touch* touch, Event* event) { onTouchEnded(touch, event); }

bool RepayItemCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_lblNum", HVRLabel*, m_lblNum);
    HVR_BIND_MEMBER("m_nodeIcon", Node*, m_nodeIcon);
    HVR_BIND_MEMBER("m_sprBG", Node*, m_sprBG);
    return false;
}
