/*
 * Lets a finger drag a float node over the world map while the tile below it and its markers stay
 * current. A subclass calls initOverlay, adds its content, then calls placeOverlay, which needs
 * the float node to exist. Touch handlers move the node; refreshShowNode pushes it back inside the
 * screen and shifts the map along; reDraw then turns the node's position into m_chosenTile,
 * rebuilds the markers and switches the confirm button. The world scene may be absent, so helpers
 * fall back to neutral values instead of failing.
 */
#include "view/world/HVRPlacementDialog.h"

#include <algorithm>
#include <cmath>

#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;

namespace {

constexpr float kMinY = 245;
constexpr int kSettleMoveTag = 0x5e771e;  // the map's settling move after a drop
constexpr float kTopMargin = 396;
constexpr float kEdgeStep = 15;

// A missing picture yields an empty nine-patch, so makeButton has a sprite to work with for each
// state.
engine::Scale9Sprite* patch(const std::string& picture) {
    Scale9Sprite* sprite = HVRLoadSprite::createScale9Sprite(picture);
    if (!sprite) sprite = Scale9Sprite::create();
    sprite->setName(picture);
    return sprite;
}

}  // namespace

// Tile (10, 10) gives (10, 10), (9, 10), (9, 9) and (10, 9). The answers of markFootprint are
// matched to these tiles by position, so both must keep the same order.
std::vector<Vec2> HVRPlacementDialog::footprint(const Vec2& tile) {
    return {tile, tile + Vec2(-1, 0), tile + Vec2(-1, -1), tile + Vec2(0, -1)};
}

float HVRPlacementDialog::getMapScale() {
    HVRWorldSeam* scene = HVRWorldSeam::current();
    Node* map = scene ? scene->getMapNode() : nullptr;
    return map ? map->getScale() : 1.0f;
}

Node* HVRPlacementDialog::getMapNode() {
    HVRWorldSeam* scene = HVRWorldSeam::current();
    Node* map = scene ? scene->getMapNode() : nullptr;
    return map ? map : Node::create();
}

Vec2 HVRPlacementDialog::getInLayerPoint(const Vec2& tile) {
    HVRWorldSeam* scene = HVRWorldSeam::current();
    Node* map = scene ? scene->getMapNode() : nullptr;
    if (!map) return Vec2::ZERO;
    return map->getPosition() + scene->getViewPointByTilePoint(tile) * map->getScale();
}

bool HVRPlacementDialog::isOpenTile(const Vec2& tile) {
    if (tile.x < 0 || tile.x > 1200 || tile.y < 0 || tile.y > 1200) return false;
    const auto& table = HVRWorldController::getInstance()->cityTable;
    // A tile with no entry in cityTable counts as blocked, not as empty ground.
    auto found = table.find(HVRWorldController::getIndexByPoint(tile));
    if (found == table.end()) return false;
    return found->second.cityType == 0 && found->second.terrainType != "stop";
}

ControlButton* HVRPlacementDialog::makeButton(const std::string& picture, const std::string& disabledPicture,
                                              const std::string& titleKey, Control::Handler handler) {
    // Each state gets its own sprite, because a node can have only one parent.
    ControlButton* button = ControlButton::create(patch(picture));
    button->setBackgroundSpriteForState(patch(picture), Control::State::HIGHLIGHTED);
    button->setBackgroundSpriteForState(patch(disabledPicture), Control::State::DISABLED);
    if (!titleKey.empty()) {
        const std::string title = HVRRecordHelpers::text(titleKey);
        for (Control::State state : {Control::State::NORMAL, Control::State::HIGHLIGHTED, Control::State::DISABLED}) {
            button->setTitleForState(title, state);
            button->setTitleColorForState(Color3B(181, 162, 119), state);
            button->setTitleTTFSizeForState(22, state);
        }
    }
    button->setPreferredSize(Size(160, 70));
    button->addTargetWithActionForControlEvents(this, std::move(handler), Control::EventType::TOUCH_UP_INSIDE);
    return button;
}

bool HVRPlacementDialog::initOverlay(const Vec2& at) {
    m_dragging = false;
    setModelLayerOpacity(0);
    setContentSize(Director::getInstance()->getWinSize());
    m_floatNode = Node::create();
    m_floatNode->setContentSize(Size(kFloatWidth, kFloatHeight));
    // With the anchor at zero, the position is the lower-left corner, which the bounds in
    // getMovePoint and the reference point in reDraw rely on.
    m_floatNode->setAnchorPoint(Vec2::ZERO);
    m_floatNode->setPosition(at);
    m_costNode = Node::create();
    return true;
}

void HVRPlacementDialog::placeOverlay() {
    addChild(m_floatNode.get(), 2);
    // The marker node has to exist before refreshShowNode runs, since reDraw returns early without
    // it.
    m_markerNode = Node::create();
    addChild(m_markerNode.get(), 1);
    refreshShowNode(false);
}

void HVRPlacementDialog::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    for (ControlButton* button : {m_confirmBtn.get(), m_cancelBtn.get()})
        if (button) button->setTouchPriority(0);
}

void HVRPlacementDialog::onExit() {
    // A glide still running would end by calling reDraw on a dialog that has left the screen. The
    // loop is there because stopActionByTag removes one action at a time.
    if (m_movingMap)
        while (m_movingMap->getActionByTag(kSettleMoveTag)) m_movingMap->stopActionByTag(kSettleMoveTag);
    m_movingMap = nullptr;
    HVRBaseDialog::onExit();
    setTouchEnabled(false);
}

bool HVRPlacementDialog::onTouchBegan(Touch* touch, Event*) {
    if (isTouchRefused()) return false;
    // A claimed touch outside the float node starts no drag, but it lets onTouchEnded close the
    // dialog.
    if (!m_floatNode || !isTouchInside(m_floatNode.get(), touch)) return claimsOutsideTouches();
    m_dragging = true;
    m_dragStart = m_floatNode->getPosition();
    return true;
}

void HVRPlacementDialog::onTouchMoved(Touch* touch, Event*) {
    if (!m_dragging || !m_floatNode) return;
    // Uses the whole finger travel since the touch began, so pushing the node back at an edge adds
    // no lasting offset: start (100, 300) with travel (30, -10) gives (130, 290).
    m_floatNode->setPosition(m_dragStart + (touch->getLocation() - touch->getStartLocation()));
    refreshShowNode(true);
}

void HVRPlacementDialog::onTouchEnded(Touch* touch, Event*) {
    const bool inside = (m_floatNode && isTouchInside(m_floatNode.get(), touch)) ||
                        (m_confirmBtn && isTouchInside(m_confirmBtn.get(), touch));
    if (!m_dragging && !inside) closeSelf();
    m_dragging = false;
}

Vec2 HVRPlacementDialog::getMovePoint() const {
    if (!m_floatNode) return Vec2::ZERO;
    const Size win = Director::getInstance()->getWinSize();
    const Vec2 p = m_floatNode->getPosition();
    // A 640 x 1136 window allows x from 0 to 128 and y from 245 to 740.
    const float right = std::trunc(win.width - kFloatWidth);
    const float top = std::trunc(win.height - kTopMargin);
    Vec2 shift;
    if (p.x < 0) shift.x = -p.x;
    else if (p.x > right) shift.x = right - p.x;
    if (p.y < kMinY) shift.y = kMinY - p.y;
    else if (p.y > top) shift.y = top - p.y;
    return shift;
}

void HVRPlacementDialog::refreshShowNode(bool dragging) {
    Vec2 shift = getMovePoint();
    if (shift == Vec2::ZERO) {
        reDraw();
        return;
    }
    // A non-zero shift implies a float node, because getMovePoint returns zero without one.
    m_floatNode->setPosition(m_floatNode->getPosition() + shift);
    Node* map = getMapNode();
    if (!dragging) {
        // Node and map move by the same shift, so the tile below stays the one asked for. The
        // redraw waits for the glide's end, because tile and markers are computed from the map's
        // position.
        Action* move = Sequence::create({MoveTo::create(0.2f, map->getPosition() + shift),
                                         CallFunc::create(this, &HVRPlacementDialog::reDraw)});
        move->setTag(kSettleMoveTag);
        map->runAction(move);
        m_movingMap = map;
        return;
    }
    const float length = shift.length();
    // Shortens the map's step but keeps its direction: (30, 40) has length 50 and becomes (9, 12).
    // The float node has already taken the full shift, so the tile below it changes as the map
    // scrolls.
    if (length > kEdgeStep) shift = shift * (kEdgeStep / length);
    map->setPosition(map->getPosition() + shift);
    reDraw();
}

std::vector<bool> HVRPlacementDialog::markFootprint(const std::vector<Vec2>& tiles) const {
    std::vector<bool> free;
    for (const Vec2& tile : tiles) free.push_back(isTileFree(tile));
    return free;
}

void HVRPlacementDialog::reDraw() {
    if (!m_markerNode || !m_floatNode) return;
    m_markerNode->removeAllChildren();
    HVRWorldSeam* scene = HVRWorldSeam::current();
    Node* map = scene ? scene->getMapNode() : nullptr;
    if (!map) {
        enableBtn(false);
        return;
    }
    const float scale = map->getScale();
    const Vec2 reference = m_floatNode->getPosition() + Vec2(256, 64);
    // Reverses getInLayerPoint: reference (356, 364), map at (-644, -636) and scale 0.5 give view
    // point (2000, 2000).
    m_chosenTile = scene->getTilePointByViewPoint((reference - map->getPosition()) / (scale != 0 ? scale : 1.0f));
    const std::vector<Vec2> tiles = footprint(m_chosenTile);
    const std::vector<bool> free = markFootprint(tiles);
    bool all = true;
    for (size_t k = 0; k < tiles.size(); ++k) {
        // Counted before the marker is created, so a missing picture cannot turn a blocked tile
        // into a free one.
        all = all && free[k];
        const char* frame = free[k] ? "084.png" : "085.png";
        Sprite* marker = HVRLoadSprite::createSprite(frame);
        if (!marker) continue;
        marker->setName(frame);
        // Markers sit in the dialog's coordinates, not the map's, so they need a redraw whenever
        // the map moves.
        marker->setPosition(map->getPosition() + scene->getViewPointByTilePoint(tiles[k]) * scale);
        marker->setOpacity(200);
        marker->setScale(scale * 0.95f);
        marker->runAction(RepeatForever::create(Sequence::create({FadeTo::create(1, 50), FadeTo::create(1, 200)})));
        m_markerNode->addChild(marker);
    }
    enableBtn(all);
}

void HVRPlacementDialog::enableBtn(bool on) {
    if (m_confirmBtn) m_confirmBtn->setEnabled(on);
}
