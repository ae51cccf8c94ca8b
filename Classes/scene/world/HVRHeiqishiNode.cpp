/*
 * Plays a marching figure's skeleton animations and fires timed arrow volleys at its target.
 * setSpineState() picks the files and the animation name and passes the callback on to the base
 * class; animationStateEvent() fires it later. onStartCityAttack() sets the timer for
 * cityAttack(), which calls playAttackAnimation() once per arrow. The arrows of one march share a
 * holder in the world scene's arrow layer, found by the march tag, and onStopCityAttack() removes
 * that holder. The march is a bare pointer, so the record must stay alive while timers or taps can
 * reach it.
 */
#include "scene/world/HVRHeiqishiNode.h"

#include <cstdlib>

#include "Ext/GUI/HVRSkeletonAnimation.h"
#include "Ext/HVRLoadSprite.h"
#include "model/HVRMarchInfo.h"
#include "scene/world/HVRBowAni.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"

using namespace engine;

namespace {

// Uniform in lo ... hi.
float randomIn(int lo, int hi) { return static_cast<float>(lo + std::rand() % (hi - lo + 1)); }

std::string packFolder() { return FileUtils::getInstance()->getWritablePath() + "dresource/"; }

// The atlas alone decides for both kinds of file, so JSON and atlas are looked up in the same
// place.
bool packInUse() { return FileUtils::getInstance()->isFileExist(packFolder() + "World_3.atlas"); }

}  // namespace

// A null march is accepted here; the volley and tap methods check for it before using it.
HVRHeiqishiNode* HVRHeiqishiNode::create(HVRMarchInfo* march) {
    auto* node = new (std::nothrow) HVRHeiqishiNode();
    if (!node) return nullptr;
    node->m_march = march;
    return autoreleasedOrNull(node, node->init());
}

HVRHeiqishiNode::~HVRHeiqishiNode() = default;

bool HVRHeiqishiNode::init() {
    if (!HVRSkeletonNode::init()) return false;
    setContentSize(getSpinSize());
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setTouchEnabled(true);
    return true;
}

int HVRHeiqishiNode::getExchangeDir(int direction) {
    // Eight map directions share five results: 0 and 4 give 1, 1 and 3 give 0, 5 and 7 give 2, 2
    // gives 4 and 6 gives 3. The result alone cannot tell the two of a pair apart.
    static const int kTable[] = {1, 0, 4, 0, 1, 2, 3, 2};
    return direction >= 0 && direction < 8 ? kTable[direction] : 0;
}

std::string HVRHeiqishiNode::getAtlasPath() { return packInUse() ? packFolder() + "World_3.atlas" : "World/World_3.atlas"; }

std::string HVRHeiqishiNode::getJsonPath(const std::string& name) {
    return packInUse() ? packFolder() + name + ".json" : "Spine/World/" + name + ".json";
}

bool HVRHeiqishiNode::isSkeTextureExit() {
    return packInUse() || FileUtils::getInstance()->isFileExist("World/World_3.atlas");
}

// With the pack in use, a skeleton found only among the app's own files counts as absent.
bool HVRHeiqishiNode::isSkeExit(const std::string& name) { return FileUtils::getInstance()->isFileExist(getJsonPath(name)); }

HVRSkeletonAnimation* HVRHeiqishiNode::setSpineState(const std::string& name, int state, int direction, bool loop,
                                                     CallFunc* callback, int callbackLoops) {
    m_skeName = name;
    m_state = state;
    m_direction = direction;
    m_callbackLoops = callbackLoops;
    // State 13 with direction 3 gives "gj_3". A state other than the three handled here leaves
    // m_aniName alone, so the previous name is played again.
    if (state == kStateAttack)
        m_aniName = "gj_" + std::to_string(direction);
    else if (state == kStateDie)
        m_aniName = "sw";
    else if (state == kStateMarch)
        m_aniName = "yd_" + std::to_string(direction);
    m_trackEntry = playOnSkeleton(getJsonPath(name), getAtlasPath(), m_aniName, loop, callback, kPassSeconds);
    return m_skeleton;
}

void HVRHeiqishiNode::animationStateEvent(int trackIndex, int loopCount) {
    // The count must match exactly: with m_callbackLoops at 2, the event for pass 1 returns here
    // and the one for pass 2 goes on.
    if (!m_callback || !m_skeleton || !m_skeleton->getCurrent(trackIndex) || loopCount != m_callbackLoops) return;
    // Once: the callback goes before it runs.
    CallFunc* callback = m_callback;
    // setCallback(nullptr) lets go of the node's reference, so this one keeps the action alive
    // while it runs. Clearing first also lets the action install a new callback without losing it
    // afterwards.
    callback->retain();
    setCallback(nullptr);
    callback->execute();
    callback->release();
}

void HVRHeiqishiNode::setScale(float scale) {
    // The sign of the current x scale carries the mirroring: at -1, setScale(2) gives x -2 and y
    // 2.
    if (getScaleX() < 0)
        HVRSkeletonNode::setScale(-scale, scale);
    else
        HVRSkeletonNode::setScale(scale);
}

void HVRHeiqishiNode::onStartCityAttack() {
    // Volleys come at 0.4, 2.0 and 3.6 seconds, 60 arrows in all. The lambda holds a bare this, so
    // the timer must not outlive the node.
    schedule([this](float dt) { cityAttack(dt); }, kVolleyInterval, kMoreVolleys, kFirstVolley, kVolleyKey);
}

void HVRHeiqishiNode::onStopCityAttack() {
    // Comes before the march check, so the timers stop even when there is no march to clean up
    // after.
    unscheduleAllCallbacks();
    if (!m_march || m_march->uuid.empty()) return;
    if (HVRWorldScene* world = HVRWorldScene::instance()) world->getArrowLayer()->removeChildByTag(m_march->marchTag);
}

void HVRHeiqishiNode::cityAttack(float) {
    if (!m_march || m_march->uuid.empty()) {
        unscheduleAllCallbacks();
        return;
    }
    for (int i = 0; i < kArrowsPerVolley; ++i) playAttackAnimation();
}

void HVRHeiqishiNode::playAttackAnimation() {
    HVRWorldScene* world = HVRWorldScene::instance();
    if (!m_march || !world) return;
    HVRWorldController* controller = HVRWorldController::getInstance();
    const Vec2 meeting = controller->getCrossPointAtCity(m_march, -1);
    // Taking away the meeting point turns a map position into an offset, which is what the aim is
    // built from.
    Vec2 target = controller->getViewPointByIndex(m_march->startPointIndex) - meeting;
    if (m_march->marchType == 1 || m_march->marchType == 12) target.y += 64;
    if (m_march->marchType == 10) target = controller->getCrossPointAtCity(m_march, 1.1f) - meeting;
    // Scatters the arrows, so that the twenty of a volley do not all land on one point.
    target += Vec2(randomIn(-19, 20), randomIn(-19, 0));
    const Vec2 startOffset(randomIn(-99, 100), randomIn(-79, 80));
    Node* arrows = world->getArrowLayer();
    Node* holder = arrows->getChildByTag(m_march->marchTag);
    // The first arrow creates the holder and later ones reuse it. Its empty texture rectangle
    // draws nothing, and it stays where the knight stood when it was made.
    if (!holder) {
        Sprite* sprite = HVRLoadSprite::createSprite(kArrowHolderPicture);
        sprite->setTextureRect(Rect::ZERO);
        sprite->setPosition(getPosition());
        arrows->addChild(sprite, 0, m_march->marchTag);
        holder = sprite;
    }
    if (HVRBowAni* bow = HVRBowAni::create(holder, kArrowHolderPicture))
        bow->attack(target, startOffset, 2.1f, m_march->startPointIndex, false);
}

void HVRHeiqishiNode::onExit() {
    unscheduleAllCallbacks();
    setTouchEnabled(false);
    HVRSkeletonNode::onExit();
}

bool HVRHeiqishiNode::onTouchBegan(Touch* touch, Event*) {
    // The bounding box is in the parent's coordinates, so the touch is converted to the parent's
    // space, not the node's own.
    return getParent() && getBoundingBox().containsPoint(getParent()->convertToNodeSpace(touch->getLocation()));
}

void HVRHeiqishiNode::onTouchEnded(Touch*, Event*) {
    if (!m_march) return;
    if (HVRWorldScene* world = HVRWorldScene::instance()) world->showTroopInfo(m_march->uuid);
}
