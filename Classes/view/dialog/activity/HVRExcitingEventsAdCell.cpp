/*
 * Fills one tab of the events strip, works out its red point and turns a tap into a page choice.
 * The picture name is the tab's key: setData stores it, redPointShown picks the source of the red
 * point by it, and choose picks the notice by it. A touch passes through onTouchBegan and
 * onTouchEnded, and both must find it inside the tab and the clip node before choose runs. The
 * strip refills a cell for other tabs, so the stored picture can change during the cell's life.
 */
#include "view/dialog/activity/HVRExcitingEventsAdCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRExcitingEventsNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRCompTimeForPlayController.h"
#include "view/dialog/activity/ExcitingEventsChoice.h"
#include "view/dialog/activity/HVRExcitingEventsAdView.h"

using namespace engine;
using Strip = HVRExcitingEventsAdView;

namespace {
constexpr int kTabSheet = 8;
}  // namespace

// The flag is still false when the base init failed, so such a cell gives back no hold that it
// never took.
HVRExcitingEventsAdCell::~HVRExcitingEventsAdCell() {
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kTabSheet, false);
}

HVRExcitingEventsAdCell* HVRExcitingEventsAdCell::create(const std::string& picture, const std::string& name,
                                                         Node* clipNode, bool selected) {
    auto* cell = new (std::nothrow) HVRExcitingEventsAdCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(picture, name, clipNode, selected));
}

bool HVRExcitingEventsAdCell::init(const std::string& picture, const std::string& name, Node* clipNode, bool selected) {
    if (!CCTableViewTouchIFCell::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kTabSheet, true);
    // Set before the layout is loaded, so that the destructor returns the sheet even when that
    // load fails.
    m_sheetLoaded = true;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Size(Strip::kCellWidth, Strip::kCellHeight));
    setData(picture, name, clipNode, selected);
    return true;
}

// The fixed tabs are matched by picture first; what is left is taken for a play-time tab. A
// picture that matches nothing shows no red point.
bool HVRExcitingEventsAdCell::redPointShown() const {
    if (m_picture == Strip::kMonthCardPicture) return HVRCommonUtils::monthCardRedPoint();
    if (m_picture == Strip::kRepayPicture) return HVRCommonUtils::getExcitingEventsClickCount(Strip::kRepayPicture);
    if (m_picture == Strip::kFirstPayPicture) return HVRCommonUtils::firstPayRedPoint();
    if (m_picture == Strip::kNextDayPicture) return false;
    // The flags are keyed by activity id while the tab knows only its picture, so each id is
    // turned into its picture for the comparison. If two activities share a picture, the first
    // entry decides.
    for (const auto& entry : HVRCompTimeForPlayController::getInstance()->actRewardFlags)
        if (Strip::playTimePicture(entry.first) == m_picture) return entry.second;
    return false;
}

void HVRExcitingEventsAdCell::setData(const std::string& picture, const std::string& name, Node* clipNode, bool selected) {
    m_picture = picture;
    m_clipNode = clipNode;
    if (m_kuang) m_kuang->setVisible(selected);
    if (m_iconNode) {
        // A reused cell still carries the picture of its former tab; without this the sprites
        // would pile up.
        m_iconNode->removeAllChildren();
        if (Sprite* sprite = HVRLoadSprite::createSprite(picture)) {
            // With the top left corner as anchor, the picture hangs right and down from the icon
            // node's origin.
            sprite->setAnchorPoint(Vec2(0, 1));
            m_iconNode->addChild(sprite);
        }
    }
    if (m_mMonthCardNode) m_mMonthCardNode->setVisible(true);
    if (m_name) m_name->setString(name);
    if (m_picture == Strip::kNextDayPicture && m_icon) m_icon->setSpriteFrame(std::string(Strip::kNextDayPicture));
    if (m_redPoint) m_redPoint->setVisible(redPointShown());
    // Goes out on every fill, also when the table merely reuses a cell. An observer that reloads
    // the strip in answer could set off further fills.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kExcitingEventsGameUiRefresh);
}

void HVRExcitingEventsAdCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void HVRExcitingEventsAdCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

bool HVRExcitingEventsAdCell::onTouchBegan(Touch* touch, Event*) {
    // The clip node test refuses tabs, or parts of them, that are scrolled out of the list area.
    if (!isTouchInside(m_touchNode.get(), touch) || !isTouchInside(m_clipNode, touch)) return false;
    m_touchStart = touch->getLocation();
    return true;
}

void HVRExcitingEventsAdCell::onTouchEnded(Touch* touch, Event*) {
    // Tells a tap from a drag of the strip. A touch from (100, 50) to (112, 66) has moved exactly
    // 20 points and is already no tap.
    if (touch->getLocation().distance(m_touchStart) >= kTapDistance) return;
    // Tested again because even a move below the limit can carry the finger over the edge of the
    // tab or the list area.
    if (!isTouchInside(m_touchNode.get(), touch) || !isTouchInside(m_clipNode, touch)) return;
    choose();
}

void HVRExcitingEventsAdCell::choose() {
    // The tab may be refilled by what the choice starts.
    const std::string picture = m_picture;
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    if (picture == Strip::kMonthCardPicture) {
        centre->postNotification(notice::kExcitingEventsChooseIndex, EventsHubChoice::make(kHubMonthCard, true));
    } else if (picture == Strip::kRepayPicture) {
        centre->postNotification(notice::kExcitingEventsChooseIndex, EventsHubChoice::make(kHubRepay, true));
        HVRCommonUtils::setExcitingEventsClickCount(Strip::kRepayPicture);
    } else if (picture == Strip::kFirstPayPicture) {
        centre->postNotification(notice::kExcitingEventsChooseIndex, EventsHubChoice::make(kHubFirstPay, true));
        HVRCommonUtils::setExcitingEventsClickCount(Strip::kFirstPayPicture);
    } else if (picture == Strip::kNextDayPicture) {
        centre->postNotification(notice::kExcitingEventsChooseIndex, EventsHubChoice::make(kHubNextDay, true));
    } else {
        const std::string activity = Strip::playTimeActivityOf(picture);
        // An empty id means that no flagged activity has this picture at present; the tap then
        // posts nothing.
        if (!activity.empty())
            centre->postNotification(notice::kExcitingEventsChooseIndex, EventsHubChoice::makePlayTime(activity));
    }
}

bool HVRExcitingEventsAdCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_mMonthCardNode", Node*, m_mMonthCardNode);
    HVR_BIND_MEMBER("m_icon", Sprite*, m_icon);
    HVR_BIND_MEMBER("m_redPoint", Sprite*, m_redPoint);
    HVR_BIND_MEMBER("m_kuang", Sprite*, m_kuang);
    HVR_BIND_MEMBER("m_name", HVRLabel*, m_name);
    return false;
}
