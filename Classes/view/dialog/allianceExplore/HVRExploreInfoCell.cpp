/*
 * Builds one row of the explore point list from its layout and fills it with a point's data.
 * Creation loads the sprite sheet, lets the layout loader bind the nodes, adds the place label in
 * code and ends in setInfo, which the list dialog also calls directly when it reuses a row.
 * setInfo keeps the tile index, and a later tap hands that index to the world scene.
 */
#include "view/dialog/allianceExplore/HVRExploreInfoCell.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRSceneController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

HVRExploreInfoCell* HVRExploreInfoCell::create(Dictionary* point) {
    auto* cell = new (std::nothrow) HVRExploreInfoCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(point));
}

HVRExploreInfoCell::~HVRExploreInfoCell() {
    // The flag pairs this release with the load in initCell; a cell whose init() failed never took
    // the sheet and must not release it.
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool HVRExploreInfoCell::initCell(Dictionary* point) {
    if (!init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    // Set before the layout is loaded, so a cell that fails on the next step still gives the sheet
    // back in its destructor.
    m_sheetLoaded = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_mainNode) {
        m_mainNode->setPosition(-2, 0);
        m_placeLabel = Label::createWithSystemFont("", "Helvetica", 20, Size(380, 0), TextHAlignment::LEFT,
                                                   TextVAlignment::CENTER);
        // The lines below use the label without a check, so a failed system font label is replaced
        // by a plain one.
        if (!m_placeLabel) m_placeLabel = Label::create();
        m_placeLabel->setAnchorPoint(Vec2(0, 0.5f));
        m_placeLabel->setPosition(235.6f, 40);
        m_mainNode->addChild(m_placeLabel.get());
    }
    setInfo(point);
    return true;
}

// The colour tags wrap only the captions, so the numbers keep the label's own colour. Tile (12,
// 34) at distance 5 gives X:12, Y:34 and, after five spaces, the distance caption with 5KM.
std::string HVRExploreInfoCell::placeText(const Vec2& tile, double distance) {
    return "[color=FFC28C3A]" + H::text("108534") + "X:" + "[/color]" + CC_ITOA(static_cast<double>(tile.x)) +
           " [color=FFC28C3A]" + "Y:" + "[/color]" + CC_ITOA(static_cast<double>(tile.y)) + "  " +
           "   [color=FFC28C3A]" + H::text("1000131") + "[/color]" + CC_ITOA(distance) + "KM";
}

void HVRExploreInfoCell::setInfo(Dictionary* point) {
    m_tileIndex = R::getInt(point, "pointId");
    const std::string monster = R::getString(point, "itemId");
    HVRWorldController* world = HVRWorldController::getInstance();
    const Vec2 tile = world->getPointByIndex(m_tileIndex);
    const double distance = HVRWorldController::getDistance(world->getOwnCityPoint(), tile, true, true, false);
    if (m_placeLabel) m_placeLabel->setString(placeText(tile, distance));
    Dictionary* item = H::dbItem(monster);
    if (m_levelLabel) m_levelLabel->setString(H::text("1000145", {R::getString(item, "level")}));
    if (m_nameLabel) m_nameLabel->setString(H::text(R::getString(item, "name")));
}

void HVRExploreInfoCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void HVRExploreInfoCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

bool HVRExploreInfoCell::onTouchBegan(Touch* touch, Event*) {
    // The start point is noted for the distance test in onTouchEnded. Without a bound main node
    // the touch is refused and no tap can follow.
    m_touchStart = touch->getLocation();
    return m_mainNode && isTouchInside(m_mainNode.get(), touch);
}

void HVRExploreInfoCell::onTouchEnded(Touch* touch, Event*) {
    // A finger that moved 14 units still counts as a tap; at exactly 15 it is a drag and nothing
    // opens.
    if (touch->getLocation().distance(m_touchStart) >= kTapDistance) return;
    // Stored before the scene change, so the index is already in place when the world scene is
    // entered.
    HVRWorldController::getInstance()->openTileOnEnter = m_tileIndex;
    HVRSceneController::getInstance()->gotoScene(kWorldScene, false, true, m_tileIndex);
}

bool HVRExploreInfoCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_mainNode", Node*, m_mainNode);
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_levelLabel", HVRLabel*, m_levelLabel);
    return false;
}

SelectorResolver::MenuItemHandler HVRExploreInfoCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRExploreInfoCell::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}
