/*
 * Fills one list row with fixed and random values, with no march record behind it, and turns a
 * single touch into a scene change. Loading the layout in init() hands its nodes to
 * onAssignCCBMemberVariable(), so labels and picture can be filled only after that call. The row
 * does not listen for touches: its owner passes them to isCellTouched(), where m_once lets one
 * succeed. The destructor gives back the sheet that init() asked for.
 */
#include "view/dialog/building/HVRFakeEnemyInfoCell.h"

#include <cstdio>
#include <cstdlib>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRSceneController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {
constexpr int kCoordinateRange = 320;
constexpr float kPictureScale = 0.7f;
}  // namespace

FakeEnemyInfoCell* FakeEnemyInfoCell::create() {
    auto* cell = new (std::nothrow) FakeEnemyInfoCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init());
}

FakeEnemyInfoCell::~FakeEnemyInfoCell() {
    // The flag keeps load and release paired: when Node::init() fails, the sheet was never
    // requested and must not be released.
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool FakeEnemyInfoCell::init() {
    if (!Node::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_sheetLoaded = true;
    CCBLoadFile(kLayout, this, this);
    setContentSize(Size(kWidth, kHeight));
    if (m_node2) m_node2->setVisible(false);

    // The remainder lies in 0 to 319, so the longest text, "(x:319, y:319)", is 14 characters and
    // fits the 48-byte buffer.
    const int x = std::rand() % kCoordinateRange;
    const int y = std::rand() % kCoordinateRange;
    if (m_nameLabel) m_nameLabel->setString(H::text("99999999"));
    if (m_timeLabel) {
        char coordinates[48];
        std::snprintf(coordinates, sizeof coordinates, "(x:%d, y:%d)", x, y);
        m_timeLabel->setString(coordinates);
    }
    if (m_barLabel) m_barLabel->setString("00:05:00");

    // Force 2 gets its own picture; every other value falls to the second one.
    const char* picture = HVRGlobalData::shared()->playerForce() == 2 ? "g061.png" : "g081.png";
    if (m_picNode) {
        if (Sprite* icon = HVRLoadSprite::createSprite(picture)) {
            icon->setScale(kPictureScale);
            m_picNode->addChild(icon);
        }
    }
    return true;
}

bool FakeEnemyInfoCell::isCellTouched(Touch* touch) {
    if (!touch || !m_mainNode || !m_mainNode->getParent()) return false;
    // The main node's position is given in its parent's space, so the touch is converted to that
    // space before the two are compared.
    const Vec2 point = m_mainNode->getParent()->convertToNodeSpace(touch->getLocation());
    const Rect area(m_mainNode->getPosition(), m_mainNode->getContentSize());
    if (!area.containsPoint(point) || !m_once) return false;
    // Cleared before the scene change and the notice, so a touch that arrives while either is
    // running already gets false.
    m_once = false;
    HVRSceneController::getInstance()->gotoScene(HVRSceneController::kTutorialWorldSceneId, false, true, -1);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGuideIndexChange,
                                                                        String::create("close_watch"));
    return true;
}

SelectorResolver::MenuItemHandler FakeEnemyInfoCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler FakeEnemyInfoCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                 const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // The row's buttons do nothing here: the list's modal layer takes the tutorial's touches.
    for (const char* button : {"onClickWatchBtn", "onMoreClick"}) {
        hvr_bind::noteRow(button);
        // An empty lambda still counts as a handler, unlike the {} returned for names that are not
        // in the list.
        if (hvr_bind::sameName(selectorName, button)) return [](Ref*, Control::EventType) {};
    }
    return {};
}

bool FakeEnemyInfoCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_mainNode", Node*, m_mainNode);
    HVR_BIND_MEMBER("m_watchBtn", ControlButton*, m_watchBtn);
    HVR_BIND_MEMBER("m_nameLabel", Label*, m_nameLabel);
    HVR_BIND_MEMBER("m_timeLabel", HVRLabel*, m_timeLabel);
    HVR_BIND_MEMBER("m_barLabel", HVRLabel*, m_barLabel);
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_bar", Scale9Sprite*, m_bar);
    HVR_BIND_MEMBER("m_node1", Node*, m_node1);
    HVR_BIND_MEMBER("m_node2", Node*, m_node2);
    // The rally's titles, bars and countdowns stay hidden under m_node2: taken, not kept.
    for (const char* unused : {"m_titleLabel0", "m_titleLabel1", "m_barLabel0", "m_barLabel1", "m_bar0", "m_bar1"}) {
        hvr_bind::noteRow(unused);
        // True reports the name as handled although the node is not stored; an unlisted name ends
        // in false.
        if (hvr_bind::sameName(memberName, unused)) return true;
    }
    return false;
}
