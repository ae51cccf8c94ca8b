/*
 * Shows the city wall in its faction's layout and keeps its colours, touches, particles and fire
 * state. Loading the layout sorts its nodes into lists by the start of their names, and the colour
 * methods work through those lists. Four notices turn the wall grey or white and start or stop its
 * pulse, while a tap flashes it grey by way of timers. A tick each second compares the defence
 * left after burning with its cap and switches the timeline when the result changes. setNamePos
 * hands over the particle layer, and onBuildDelete takes the wall's nodes out of it again.
 */
#include "scene/building/HVRWall.h"

#include <algorithm>
#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRParticleController.h"
#include "model/HVRGlobalData.h"
#include "scene/building/HVRBuilding.h"
#include "scene/building/HVRBuildingScene.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRCityDefenseDlg.h"

using namespace engine;

namespace {

const Color3B kWallGrey(166, 166, 166);

// Tint to `to` and back to `back`, 0.5 s each, for ever.
Action* pulse(const Color3B& to, const Color3B& back) {
    // Both ends are fixed colours, so the pulse does not depend on the colour the node had before.
    return RepeatForever::create(Sequence::create({TintTo::create(0.5f, to), TintTo::create(0.5f, back)}));
}

}  // namespace

HVRWall* HVRWall::create() {
    auto* wall = new HVRWall();
    return autoreleasedOrNull(wall, wall->init());
}

HVRWall::~HVRWall() = default;

bool HVRWall::init() {
    if (!HVRAniNode::init()) return false;
    // Read once here; the touch test and the colours use this value for the wall's whole life.
    m_cityMode = HVRBuilding::getCityMode();
    HVRGlobalData* data = HVRGlobalData::shared();
    int faction = data->playerForce();
    // In city mode 10 the wall takes the visited player's faction, if there is one; a faction of 2
    // loads "wall_2_1".
    if (m_cityMode == 10 && data->visitedPlayer) faction = data->visitedPlayer->shili;
    m_holder = Node::create();
    addChild(m_holder.get());
    const std::string layout = "wall_" + std::to_string(faction) + "_1";
    // The layout's nodes go under the holder, but its members are bound to this object. A failed
    // load does not fail init: the name is not recorded and the lists stay empty.
    if (CCBLoadFile(layout.c_str(), m_holder.get(), this)) m_layoutName = layout;
    m_holder->setVisible(false);
    setAnchorPoint(Vec2::ZERO);
    m_nodeA = Node::create();
    m_nodeB = Node::create();
    return true;
}

bool HVRWall::onAssignCCBMemberVariable(Ref* target, const std::string& name, Node* node) {
    if (target != this) return false;
    // Only the start of the name counts, so "m_backWall1" and "m_backWall2" land in the same list,
    // in the order the layout gives them. The length must match the text compared. A null node is
    // stored as well, which is why the loops over these lists check each entry.
    if (name.compare(0, 10, "m_backWall") == 0) return m_backWalls.push_back(node), true;
    if (name.compare(0, 11, "m_frontWall") == 0) return m_frontWalls.push_back(node), true;
    if (name.compare(0, 11, "m_touchNode") == 0) return m_touchNodes.push_back(node), true;
    if (name.compare(0, 9, "m_sprColo") == 0) return m_sprColors.push_back(node), true;
    if (name == "m_fTouchNode" || name == "m_wallNode") {
        (name == "m_wallNode" ? m_wallNode : m_fTouchNode) = node;
        if (!node) logMessage("HVRWall: layout member %s is null", name.c_str());
        return true;
    }
    return false;
}

void HVRWall::setNamePos(int x, int y, Layer* particleLayer, SpriteBatchNode* batchA, SpriteBatchNode* batchB,
                         int zIndex) {
    m_x = x;
    m_y = y;
    m_particleLayer = particleLayer;
    m_batchA = batchA;
    m_batchB = batchB;
    m_zIndex = zIndex;
    for (HVRSafeObject<Node>* node : {&m_nodeA, &m_nodeB}) {
        (*node)->setPosition(Vec2(static_cast<float>(x), static_cast<float>(y)));
        // Only a node without a parent is added, so a later call just moves the two nodes. Without
        // a layer they are placed but not added.
        if (particleLayer && !(*node)->getParent()) particleLayer->addChild(node->get());
    }
}

void HVRWall::onEnter() {
    HVRAniNode::onEnter();
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &HVRWall::playShadow, notice::kWallPlayShadow);
    centre->addObserver(this, &HVRWall::stopShadow, notice::kWallStopShadow);
    centre->addObserver(this, &HVRWall::setGray, notice::kWallSetGray);
    centre->addObserver(this, &HVRWall::setWhite, notice::kWallSetWhite);
    schedule([this](float dt) { onEnterFrame(dt); }, 1.0f, "HVRWall::onEnterFrame");
    // Gives the parts the controller's present build colour on entry, without waiting for a
    // notice.
    setWhite();
}

void HVRWall::onExit() {
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    for (const char* name : {notice::kWallPlayShadow, notice::kWallStopShadow, notice::kWallSetGray, notice::kWallSetWhite})
        centre->removeObserver(this, name);
    // Also cancels the steps of a tap still waiting.
    unscheduleAllCallbacks();
    HVRAniNode::onExit();
}

// Back walls first, then front walls, without null entries. The pointers are borrowed from the
// lists, so use them at once and do not store them.
std::vector<Node*> HVRWall::walls() const {
    std::vector<Node*> all;
    for (const auto* list : {&m_backWalls, &m_frontWalls})
        for (const HVRSafeObject<Node>& wall : *list)
            if (wall) all.push_back(wall.get());
    return all;
}

void HVRWall::setGray(Ref*) {
    for (Node* wall : walls()) wall->setColor(kWallGrey);
    // The walls take a fixed grey, but the parts in m_sprColors take the controller's blink
    // colour.
    const Color3B blink = HVRBuildingController::getInstance()->getBuildBlinkColor(m_cityMode == 1);
    for (HVRSafeObject<Node>& part : m_sprColors)
        if (part) part->setColor(blink);
}

void HVRWall::setWhite(Ref*) {
    for (Node* wall : walls()) wall->setColor(Color3B::WHITE);
    const Color3B colour = HVRBuildingController::getInstance()->getBuildColor(m_cityMode == 1);
    for (HVRSafeObject<Node>& part : m_sprColors)
        if (part) part->setColor(colour);
}

// Hidden walls are left out, while the parts in m_sprColors pulse whether visible or not.
void HVRWall::playShadow(Ref*) {
    for (Node* wall : walls())
        if (wall->isVisible()) wall->runAction(pulse(kWallGrey, Color3B::WHITE));
    HVRBuildingController* controller = HVRBuildingController::getInstance();
    const Color3B blink = controller->getBuildBlinkColor(true), colour = controller->getBuildColor(true);
    for (HVRSafeObject<Node>& part : m_sprColors)
        if (part) part->runAction(pulse(blink, colour));
}

void HVRWall::stopShadow(Ref*) {
    for (Node* wall : walls()) {
        // Stops every action on the wall, not just the pulse. The colour is set afterwards,
        // because a tint cut short leaves a shade in between.
        wall->stopAllActions();
        wall->setColor(Color3B::WHITE);
    }
    const Color3B colour = HVRBuildingController::getInstance()->getBuildColor(true);
    for (HVRSafeObject<Node>& part : m_sprColors) {
        if (!part) continue;
        part->stopAllActions();
        part->setColor(colour);
    }
}

// Only city mode 1 takes touches. The areas of m_touchNodes are tried first, so a touch that lies
// in one of them and in m_fTouchNode does not open the defence dialog.
bool HVRWall::onTouchBegan(Touch* touch, Event*) {
    if (m_cityMode != 1 || !touch) return false;
    for (HVRSafeObject<Node>& area : m_touchNodes)
        if (area && isTouchInside(area.get(), touch)) return true;
    // The dialog opens on the press, not on the release. The touch is claimed even when the dialog
    // could not be made.
    if (m_fTouchNode && m_fTouchNode->isVisible() && isTouchInside(m_fTouchNode.get(), touch)) {
        if (HVRCityDefenseDlg* view = HVRCityDefenseDlg::create(kDefenseDialogKey))
            HVRDialogController::getInstance()->addDialogInView(view, true, false, false);
        return true;
    }
    return false;
}

void HVRWall::onTouchMoved(Touch*, Event*) {}

// m_canClick is the gate: a tap while it is false does nothing. The wall stays grey for 0.1 s,
// onClickThis turns it white, and onCanClick follows 0.2 s later.
void HVRWall::onTouchEnded(Touch*, Event*) {
    if (!m_canClick) return;
    m_canClick = false;
    setGray();
    scheduleOnce([this](float dt) { onClickThis(dt); }, 0.1f, "HVRWall::onClickThis");
}

void HVRWall::onClickThis(float) {
    setWhite();
    scheduleOnce([this](float dt) { onCanClick(dt); }, 0.2f, "HVRWall::onCanClick");
}

void HVRWall::onPlayUnlock() {
    // Taps are ignored from the start of the unlock.
    m_canClick = false;
    if (AnimationManager* manager = getAnimationManager()) {
        // Set before the sequence starts, so that its end is sure to reach playFadeOut.
        manager->setAnimationCompletedCallback([this] { playFadeOut(); });
        manager->runAnimationsForSequenceIdTweenDuration(1, 0);
    }
    onShowParticle();
}

// Tells the nearest city scene above the wall that the unlock is over; the particles go even when
// there is no such scene.
void HVRWall::playFadeOut() {
    for (Node* up = getParent(); up; up = up->getParent()) {
        if (auto* city = dynamic_cast<HVRBuildingScene*>(up)) {
            city->onRemoveActBuilding();
            break;
        }
    }
    onHideParticle();
}

void HVRWall::onHideParticle() {
    // A batch no longer in the particle layer is left where it is; the list is emptied in either
    // case.
    for (HVRSafeObject<ParticleBatchNode>& batch : m_particleBatches)
        if (batch && batch->getParent() == m_particleLayer) batch->removeFromParent();
    m_particleBatches.clear();
}

void HVRWall::addParticleToBatch(ParticleSystemQuad* particle) {
    // Uses the same list that onHideParticle empties, so a particle added here goes with the
    // others.
    HVRParticleController::addToBlendBatch(m_particleBatches, m_particleLayer, particle);
}

void HVRWall::onBuildDelete() {
    if (m_particleLayer) {
        // These two nodes hang in the particle layer and not under the wall, so removing the wall
        // alone would leave them behind.
        for (HVRSafeObject<Node>* node : {&m_nodeA, &m_nodeB})
            if ((*node)->getParent() == m_particleLayer) (*node)->removeFromParent();
        onHideParticle();
    }
    // Colour changes after this no longer reach the parts.
    m_sprColors.clear();
}

// Times are in milliseconds, the rate is per hour, and burning stops at fireEnd. From 0 to a fire
// end of 7200000 at 100 an hour, a time of 5400000 gives 150 and any time past the end gives 200.
// Fractions are cut off.
int HVRWall::burnedDefence(double now, double received, double fireEnd, double ratePerHour) {
    if (!(received < fireEnd)) return 0;
    const double burned = (std::min(now, fireEnd) - received) * ratePerHour / 3600000.0;
    // A time before the sync gives a negative amount, which counts as nothing burned.
    if (!(burned > 0)) return 0;
    // Converting a double too large for an int is undefined, so the value is capped first.
    return burned >= 2147483647.0 ? 2147483647 : static_cast<int>(burned);
}

double HVRWall::burnRate() {
    HVRGlobalData* data = HVRGlobalData::shared();
    return data->gridType != 0 ? data->worldConfig.fire2Values[0] : data->worldConfig.fire2Values[2];
}

// The wall's para2 plus the effect value, for example 1000 + 250 = 1250. A city without the wall
// entry counts 0 for para2, and a sum not above 0 gives 0.
int HVRWall::defenceCap() {
    auto& city = HVRGlobalData::shared()->buildings;
    auto it = city.find(kWallKey);
    const double para2 = it == city.end() ? 0 : it->second.para2;
    const double cap = para2 + HVRCommonUtils::getEffectValueByNum(125, true);
    if (!(cap > 0)) return 0;
    return cap >= 2147483647.0 ? 2147483647 : static_cast<int>(cap);
}

void HVRWall::runTimeline(const char* name) {
    // The name is recorded even when there is no animation manager to play it.
    m_timelinesRun.push_back(name);
    if (AnimationManager* manager = getAnimationManager()) manager->runAnimationsForSequenceNamed(name);
}

void HVRWall::onEnterFrame(float) {
    HVRGlobalData* data = HVRGlobalData::shared();
    const int burned = burnedDefence(HVRWorldController::getInstance()->getTime(), data->cityFireSyncTime,
                                     data->cityFireTime, burnRate());
    // Worked out in 64 bits, so the subtraction cannot overflow. A value of 1000 with 150 burned
    // leaves 850, which is damaged under a cap of 1250; exactly at the cap is not.
    const int64_t remaining = static_cast<int64_t>(data->cityDefValue) - burned;
    const bool damaged = remaining < 0 || remaining < defenceCap();
    if (damaged) {
        // The timeline runs only when the state changes; otherwise it would start over with every
        // tick.
        if (m_fireState == 0) {
            m_fireState = 1;
            runTimeline("Fire");
        }
    } else if (m_fireState != 0) {
        m_fireState = 0;
        // Once hidden, this area no longer opens the defence dialog in onTouchBegan.
        if (m_fTouchNode) m_fTouchNode->setVisible(false);
        runTimeline("Default");
    }
}
