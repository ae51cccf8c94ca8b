/*
 * Walks a soldier's sprite along a list of points and plays its frames in eight facings, mirroring
 * the picture for the eastern ones. moveToPosition stores the path, and moveOnePoint handles one
 * segment per call: it announces the segment, turns the soldier, starts the walking frames and
 * runs a move whose end calls it again, until the path is used up and the stop is announced.
 * Frames and movement share the sprite's actions, so starting an animation also ends a running
 * move. animationStep reads the stored status, loop count and walking facing, which must therefore
 * be set before it is called.
 */
#include "scene/battle/BattleSoldier2.h"

#include <cmath>
#include <cstdio>

#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMathUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRSoldierNotifications.h"
#include "model/HVRGlobalData.h"
#include "scene/battle/HVRBattleManager.h"

using namespace engine;

namespace {

constexpr const char* kFirstSegmentKey = "BattleSoldier2::moveOnePoint";

bool eastSide(const std::string& facing) { return facing == "NE" || facing == "SE" || facing == "E"; }

}  // namespace

BattleSoldier2* BattleSoldier2::create(Node* batchNode, Node* node, int kind, int variant, int force,
                                       const std::string& pictureName, const std::string& facing, bool flag) {
    auto* soldier = new BattleSoldier2();
    soldier->m_batchNode = batchNode;
    soldier->m_pNode = node;
    soldier->m_kind = kind;
    soldier->m_variant = variant;
    soldier->m_shili = force;
    soldier->m_pictureName = pictureName;
    soldier->m_facing = facing;
    soldier->m_flag = flag;
    // init builds the sprite from the fields set above, so they must be filled in before it runs.
    return autoreleasedOrNull(soldier, soldier->init());
}

// The sprite stays in its batch after the soldier goes: its actions call back into the soldier.
BattleSoldier2::~BattleSoldier2() {
    if (m_iconSpr) m_iconSpr->stopAllActions();
}

bool BattleSoldier2::init() {
    if (!Node::init()) return false;
    char name[128];
    std::snprintf(name, sizeof name, "%s_%d_NW_move_0_%d.png", m_pictureName.c_str(), m_variant, m_shili);
    m_iconSpr = HVRLoadSprite::createSprite(name);
    if (m_batchNode && m_iconSpr) {
        m_batchNode->addChild(m_iconSpr.get(), 1);
        // A sprite of another sheet (the stand-in of a missing frame) cannot join the batch: it
        // stands beside the batch instead, where its walk runs and ends like the others'.
        if (!m_iconSpr->getParent()) {
            if (Node* beside = m_batchNode->getParent()) beside->addChild(m_iconSpr.get(), m_batchNode->getLocalZOrder());
            else addChild(m_iconSpr.get(), 1);
        }
    }
    changeDirect(m_facing, false);
    return true;
}

void BattleSoldier2::onEnter() { Node::onEnter(); }

void BattleSoldier2::onExit() {
    unscheduleAllCallbacks();
    Node::onExit();
}

std::string BattleSoldier2::getDirection(const Vec2& from, const Vec2& to) {
    // Negative angles are lifted by 360, and each facing covers 45 whole degrees: 23 to 67 is
    // "NE", 200 is "W". "E" is the remainder on both sides of zero, so -10 becomes 350 and falls
    // through to it.
    const int a = (static_cast<int>(HVRMathUtils::getAngle(from, to)) + 360) % 360;
    if (a >= 23 && a < 68) return "NE";
    if (a >= 68 && a < 113) return "N";
    if (a >= 113 && a < 158) return "NW";
    if (a >= 158 && a < 203) return "W";
    if (a >= 203 && a < 248) return "SW";
    if (a >= 248 && a < 293) return "S";
    if (a >= 293 && a < 338) return "SE";
    return "E";
}

// The name uses m_walkFacing, not m_facing, so for an eastern facing it names the art that is to
// be mirrored. changeDirect has to have set it before.
std::string BattleSoldier2::frameName(const char* action, int frame) const {
    char name[160];
    std::snprintf(name, sizeof name, "%s_%d_%s_%s_%d_%d.png", m_pictureName.c_str(), m_variant, m_walkFacing.c_str(),
                  action, frame, m_shili);
    return name;
}

void BattleSoldier2::changeDirect(const std::string& facing, bool play) {
    // This comes before the check for a sprite and before frameName, which reads it. With play
    // false, a facing outside the eastern three changes only the flip; its frame appears at the
    // next animationStep.
    m_walkFacing = HVRBattleManager::getWalkDirect(facing);
    if (!m_iconSpr) return;
    if (eastSide(facing)) {
        if (SpriteFrame* first = HVRLoadSprite::getSF(frameName("move", 0))) m_iconSpr->setSpriteFrame(first);
        m_iconSpr->setFlippedX(true);
    } else {
        m_iconSpr->setFlippedX(false);
    }
    if (play) animationStep();
}

void BattleSoldier2::playAnimation(ActionStatus status, float delay, CallFunc* callback, int loops) {
    if (!m_iconSpr) return;
    m_completeFun = callback;
    m_status = status;
    // Standing stops the sprite at once, even with a delay; under other statuses the current
    // frames and movement go on until the delay has passed.
    if (status == ACTION_STAND) m_iconSpr->stopAllActions();
    if (loops == 0) loops = (m_kind == 100 || m_kind == 101) && status == ACTION_ATTACK ? 1 : kEndless;
    m_loopTimes = loops;
    if (delay > 0) {
        m_iconSpr->runAction(
            Sequence::create({DelayTime::create(delay), CallFunc::create([this] { animationStep(); })}));
    } else {
        animationStep();
    }
}

void BattleSoldier2::animationStep() {
    if (!m_iconSpr || m_iconSpr->getReferenceCount() == 0) return;
    // This ends a move in progress and a pending delayed start as well as the old frames, so
    // moveOnePoint adds its MoveTo only after calling animationStep.
    m_iconSpr->stopAllActions();
    const char* action = "attack";
    // This is the last index, so 7 means eight frames: an attack loop takes 8 * 0.07 = 0.56 s at a
    // factor of 1. Walking frames are not scaled by the factor.
    int last = 7;
    float seconds = 0.07f;
    const float factor = HVRGlobalData::shared()->animationSpeed;
    switch (m_status) {
        case ACTION_STAND:
            last = 0;
            seconds = 0.2f * factor;
            break;
        case ACTION_MOVE:
            action = "move";
            break;
        case ACTION_ATTACK:
            seconds = 0.07f * factor;
            break;
        case ACTION_HURT:
            action = "hurt";
            last = 4;
            seconds = 0.1f * factor;
            break;
        case ACTION_DIE:
            action = "die";
            seconds = 0.13f * factor;
            break;
    }
    std::vector<SpriteFrame*> frames;
    for (int n = 0; n <= last; ++n) {
        SpriteFrame* frame = HVRLoadSprite::getSF(frameName(action, n));
        if (!frame) break;
        if (n == 0) m_iconSpr->setSpriteFrame(frame);
        frames.push_back(frame);
    }
    // Being hit ends on the first attack frame, the same one that standing shows: five hurt frames
    // and this one make 0.6 s at a factor of 1.
    if (m_status == ACTION_HURT)
        if (SpriteFrame* stand = HVRLoadSprite::getSF(frameName("attack", 0))) frames.push_back(stand);
    m_iconSpr->setColor(Color3B(255, 255, 255));
    Animation* animation = Animation::createWithSpriteFrames(frames, seconds);
    animation->setLoops(static_cast<unsigned int>(m_loopTimes > 0 ? m_loopTimes : 1));
    m_iconSpr->stopAllActions();
    std::vector<FiniteTimeAction*> steps{Animate::create(animation)};
    if (m_completeFun) {
        HVRSafeObject<CallFunc> callback = m_completeFun;
        steps.push_back(CallFunc::create([callback] { callback->execute(); }));
    }
    m_iconSpr->runAction(Sequence::create(steps));
}

void BattleSoldier2::playDie() {
    // Nothing follows the death by itself; fading the sprite is left to removeFromBatchNode.
    if (m_iconSpr && m_iconSpr->getParent()) playAnimation(ACTION_DIE, 0, nullptr, 1);
}

void BattleSoldier2::moveToPosition(const std::vector<Vec2>& path, float delay, float speed) {
    m_path = path;
    m_pathIndex = 0;
    // moveOnePoint divides by the speed, so 0 is replaced here. An empty path is accepted: the
    // first step then goes straight to standing and the stop notice.
    m_speed = speed == 0 ? kDefaultSpeed : speed;
    if (delay <= 0) {
        moveOnePoint();
    } else {
        scheduleOnce([this](float dt) { moveOnePoint(dt); }, delay, kFirstSegmentKey);
    }
}

void BattleSoldier2::moveOnePoint(float) { moveOnePoint(); }

void BattleSoldier2::moveOnePoint() {
    HVRNotificationCenter* notices = HVRNotificationCenter::sharedNotificationCenter();
    // The observers may remove the soldier: it stays alive for the rest of the step.
    HVRSafeObject<BattleSoldier2> self(this);
    if (m_pathIndex < 0 || static_cast<size_t>(m_pathIndex) >= m_path.size()) {
        m_status = ACTION_STAND;
        changeDirect(m_facing, true);
        // The notice goes out last, so observers find the soldier already standing.
        notices->postNotification(notice::kSoldierStop, this);
        return;
    }
    const Vec2 target = m_path[static_cast<size_t>(m_pathIndex)];
    // The first segment starts at the point last given to setSoldierPosition, later ones at the
    // previous path point. From (0, 0) along (90, 0) and (90, 180) at speed 90, the segments take
    // 1 s and 2 s, and the third call announces the stop.
    const Vec2 start = m_pathIndex == 0 ? m_soldierPosition : m_path[static_cast<size_t>(m_pathIndex - 1)];
    notices->postNotification(notice::kCheckZOrder, this);
    m_facing = getDirection(start, target);
    changeDirect(m_facing, false);
    m_status = ACTION_MOVE;
    m_loopTimes = kEndless;
    animationStep();
    if (m_iconSpr) {
        const float seconds = start.distance(target) / m_speed;
        m_iconSpr->runAction(Sequence::create({MoveTo::create(seconds, target), CallFunc::create([this] { moveOnePoint(); })}));
    }
    ++m_pathIndex;
}

void BattleSoldier2::setSoldierPosition(const Vec2& position) {
    m_soldierPosition = position;
    if (m_iconSpr) m_iconSpr->setPosition(position);
}

// During a walk this is the point reached so far, while m_soldierPosition keeps the value last
// set.
Vec2 BattleSoldier2::getSoldierPosition() const { return m_iconSpr ? m_iconSpr->getPosition() : m_soldierPosition; }

void BattleSoldier2::removeFromBatchNode(float seconds) {
    if (!m_iconSpr) return;
    if (seconds < 0) seconds = HVRMathUtils::getRandom(1.5f, 4.0f);
    // The fade runs beside the current frames and does not stop them, but an animationStep during
    // the fade would cancel it.
    m_iconSpr->runAction(FadeOut::create(seconds));
}
