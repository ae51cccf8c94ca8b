/*
 * Runs a battle unit as a small state machine: a requested status is stored first, then
 * delayPlayAnimation turns it and the current facing into a run of frames. A walk passes from
 * movePoint to playMove to playAttack, each step started by an action of the one before. Movement
 * runs on the container and frames on the picture, so either can stop without the other. The enemy
 * list decides between attacking and standing and gives the facing during an attack. m_position
 * holds a walk's destination from the moment it is ordered, and SOLDIER_DIE bars further walks.
 */
#include "scene/battle/BattleSoldier.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMathUtils.h"
#include "model/HVRGlobalData.h"

using namespace engine;

namespace {

constexpr const char* kClearEnemyKey = "BattleSoldier::clearEnemy";
constexpr const char* kDelayAttackKey = "BattleSoldier::delayAttack";

// The cast is unchecked, so the enemy list may hold nothing but BattleSoldier objects; both add
// methods keep to that, and a list given to setEnemyList must too.
bool isDead(Ref* object) { return static_cast<BattleSoldier*>(object)->checkSoldierDie(); }

}  // namespace

BattleSoldier* BattleSoldier::create(Node* batchNode, Node* pNode, int arm, int side, bool leading) {
    auto* soldier = new BattleSoldier();
    soldier->m_batchNode = batchNode;
    soldier->m_pNode = pNode;
    soldier->m_arm = arm;
    soldier->m_side = side;
    soldier->m_leading = leading;
    return autoreleasedOrNull(soldier, soldier->init());
}

// The container lives in the batch node: its actions and the picture's call back into the soldier.
BattleSoldier::~BattleSoldier() {
    if (m_iconSpr) m_iconSpr->stopAllActions();
    if (m_container) m_container->stopAllActions();
}

bool BattleSoldier::init() {
    if (!Node::init()) return false;
    m_armType = std::atoi(HVRCommonUtils::getPropById(std::to_string(m_arm), "arm").c_str());
    // The facing has to be taken from the side passed to create before m_side becomes 1 below:
    // side 0 starts as "N", any other side as "S".
    m_direction = m_side != 0 ? "S" : "N";
    m_pictureName = "a030";
    m_side = 1;
    m_container = Node::create();
    m_container->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_container->setPosition(Vec2::ZERO);
    if (m_batchNode) m_batchNode->addChild(m_container.get());
    char name[96];
    std::snprintf(name, sizeof name, "%s_%d_%s_attack_0.png", m_pictureName.c_str(), m_side, m_direction.c_str());
    m_iconSpr = HVRLoadSprite::createSprite(name);
    m_iconSpr->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_container->addChild(m_iconSpr.get());
    float scale = 0.85f;
    if (m_armType == 2) scale = 0.8f;
    else if (m_armType == 3) scale = 1.0f;
    else if (m_armType == 4 || m_armType == 100) scale = 1.5f;
    // The leader's scale replaces that of the arm type, except for type 100: a leading type 4 gets
    // 1.19 instead of 1.5.
    if (m_leading && m_armType != 100) scale = 1.19f;
    m_iconSpr->setScale(scale);
    m_enemyList = Array::create();
    return true;
}

std::string BattleSoldier::pictureOf(const char* action, int n) const {
    char name[96];
    std::snprintf(name, sizeof name, "%s_%d_%s_%s_%d.png", m_pictureName.c_str(), m_side, m_direction.c_str(), action, n);
    return name;
}

void BattleSoldier::onEnter() {
    Node::onEnter();
    schedule([this](float dt) { clearEnemy(dt); }, 0.6f, kClearEnemyKey);
}

void BattleSoldier::onExit() {
    unscheduleAllCallbacks();
    // Off the field it fights nobody: two soldiers holding each other would keep each other alive.
    m_enemyList->removeAllObjects();
    Node::onExit();
}

void BattleSoldier::destory() {
    // Removal from the parent may drop the last outside reference; self keeps the object alive
    // until the method ends.
    HVRSafeObject<BattleSoldier> self(this);
    m_enemyList->removeAllObjects();
    removeFromParentAndCleanup(true);
}

void BattleSoldier::reorderContainer(float y) {
    if (!m_container) return;
    // A lower y gives a higher z: y 300 gives 1700 and is drawn in front of y 500 with 1500.
    const int z = 2000 - static_cast<int>(y);
    if (Node* parent = m_container->getParent()) {
        parent->reorderChild(m_container.get(), z);
    } else {
        m_container->setLocalZOrder(z);
    }
}

void BattleSoldier::setSoldierPosition(const Vec2& point) {
    if (HVRLabel* label = HVRLabel::create(std::to_string(m_number), 20)) {
        label->setAnchorPoint(Vec2(0.5f, 0.5f));
        label->setPosition(Vec2(5, 15));
        label->setColor(m_side == 1 ? Color3B(255, 0, 0) : Color3B(255, 255, 255));
        m_container->addChild(label);
    }
    m_position = point;
    m_container->setPosition(point);
    reorderContainer(point.y);
}

void BattleSoldier::playAnimation(SoldierStatus status, float delay, CallFunc* callback, int loops) {
    if (!m_iconSpr || !m_container) return;
    // The request is kept in fields because a delayed start reads them only when it fires.
    m_completeFun = callback;
    m_status = status;
    if (status == SOLDIER_STAND) m_container->stopAllActions();
    if (loops == 0) loops = status == SOLDIER_ATTACK && (m_armType == 3 || m_armType == 100) ? 1 : kEndless;
    m_loopTimes = loops;
    if (delay > 0) {
        m_iconSpr->runAction(
            Sequence::create({DelayTime::create(delay), CallFunc::create([this] { delayPlayAnimation(); })}));
    } else {
        delayPlayAnimation();
    }
}

void BattleSoldier::delayPlayAnimation() {
    if (!m_iconSpr || m_iconSpr->getReferenceCount() == 0) return;
    m_iconSpr->stopAllActions();
    resetDirection();
    const char* action = "attack";
    // This is the last index, so 11 means twelve frames: an attack loop takes 12 * 0.07 = 0.84 s
    // at an animationSpeed of 1. SOLDIER_HURT has no case of its own and plays the attack frames.
    int last = 11;
    float seconds = 0.07f;
    switch (m_status) {
        case SOLDIER_STAND: last = 0; seconds = 0.2f; break;
        case SOLDIER_MOVE: action = "move"; break;
        case SOLDIER_DIE: action = "die"; seconds = 0.13f; break;
        default: break;
    }
    if (m_status != SOLDIER_MOVE) seconds *= HVRGlobalData::shared()->animationSpeed;
    std::vector<SpriteFrame*> frames;
    for (int n = 0; n <= last; ++n) {
        SpriteFrame* frame = HVRLoadSprite::getSF(pictureOf(action, n));
        // The set ends at the first missing frame: with 0 to 7 present, eight frames are played.
        if (!frame) break;
        if (frames.empty()) m_iconSpr->setSpriteFrame(frame);
        frames.push_back(frame);
    }
    m_iconSpr->setColor(Color3B(255, 255, 255));
    Animation* animation = Animation::createWithSpriteFrames(frames, seconds);
    animation->setLoops(static_cast<unsigned int>(m_loopTimes > 0 ? m_loopTimes : 1));
    std::vector<FiniteTimeAction*> steps{Animate::create(animation)};
    // The callback follows the last loop, so with kEndless it is in practice never reached.
    if (m_completeFun) {
        HVRSafeObject<CallFunc> callback = m_completeFun;
        steps.push_back(CallFunc::create([callback] { callback->execute(); }));
    }
    m_iconSpr->runAction(Sequence::create(steps));
    if ((m_armType == 3 || m_armType == 100) && m_status == SOLDIER_ATTACK) {
        // Dropping a pending turn first makes the 0.4 s count from this start of the attack.
        unschedule(kDelayAttackKey);
        schedule([this](float dt) { delayAttack(dt); }, 0.4f, kDelayAttackKey);
    }
}

float BattleSoldier::getNeedTime(const Vec2& from, const Vec2& to, bool fast) {
    const int dx = std::abs(static_cast<int>(to.x - from.x));
    const int dy = std::abs(static_cast<int>(to.y - from.y));
    return static_cast<float>(std::max(dx, dy)) / (fast ? 70.0f : 95.0f);
}

void BattleSoldier::movePoint(const Vec2& point, float time, float delay, int direction) {
    if (m_status == SOLDIER_DIE || !m_container) return;
    m_container->stopAllActions();
    Vec2 target = point;
    // A target level with the soldier or on the wrong side is put 2 points past it: at y 100,
    // direction 1 turns a target y of 90 into 102, and direction 2 turns 100 into 98.
    if (direction == 1 && !(target.y > m_position.y)) target.y = m_position.y + 2;
    if (direction == 2 && !(target.y < m_position.y)) target.y = m_position.y - 2;
    // Facing and walking time both need the old position, so m_position is overwritten only after
    // them.
    m_direction = getDirection(m_position, target);
    const float walk = std::max(time, getNeedTime(m_position, target, false));
    m_position = target;
    m_moveDuration = walk;
    m_container->runAction(Sequence::create({DelayTime::create(delay), CallFunc::create([this] { playMove(); })}));
}

void BattleSoldier::playMove() {
    if (m_iconSpr) m_iconSpr->stopAllActions();
    if (m_container) m_container->stopAllActions();
    playAnimation(SOLDIER_MOVE, 0, nullptr, kEndless);
    if (!m_container) return;
    m_container->runAction(
        Sequence::create({MoveTo::create(m_moveDuration, m_position), CallFunc::create([this] { playAttack(); })}));
    reorderContainer(m_position.y);
}

void BattleSoldier::playAttack() { playAnimation(checkHaveEnemy() ? SOLDIER_ATTACK : SOLDIER_STAND, 0, nullptr, 0); }

std::string BattleSoldier::getDirection(const Vec2& from, const Vec2& to) {
    // Adding 360 lifts negative angles: -45 becomes 315, which is "SE". There is no pure east or
    // west here: 0 gives "NE" and 180 gives "SW".
    const int a = (static_cast<int>(HVRMathUtils::getAngle(from, to)) + 360) % 360;
    if (a < 67.5) return "NE";
    if (a < 112.5) return "N";
    if (a <= 179) return "NW";
    if (a < 247.5) return "SW";
    if (a < 292.5) return "S";
    return "SE";
}

// List order is priority: the earliest listed enemy still alive is the one faced.
BattleSoldier* BattleSoldier::firstLivingEnemy() const {
    for (Ref* object : *m_enemyList)
        if (!isDead(object)) return static_cast<BattleSoldier*>(object);
    return nullptr;
}

void BattleSoldier::resetDirection() {
    if (m_status != SOLDIER_ATTACK) return;
    if (BattleSoldier* enemy = firstLivingEnemy()) m_direction = getDirection(m_position, enemy->getSoldierPosition());
}

void BattleSoldier::updateSoldierOrder(float) {
    if (checkSoldierDie() || !m_container) return;
    resetDirection();
    // During a walk m_position is already the destination, so the depth is taken from the
    // container's current y.
    reorderContainer(m_container->getPositionY());
}

void BattleSoldier::clearEnemy(float) {
    if (m_status != SOLDIER_ATTACK || m_enemyList->count() == 0) return;
    bool removed = false;
    // Going from the end keeps the indexes still to be visited valid when an entry is removed.
    for (size_t i = m_enemyList->count(); i-- > 0;) {
        if (isDead(m_enemyList->objectAtIndex(i))) {
            m_enemyList->removeObjectAtIndex(i);
            removed = true;
        }
    }
    // Restarting the attack turns the soldier to the next living enemy. If the removals empty the
    // list, the running animation is left alone.
    if (removed && m_enemyList->count() > 0) playAttack();
}

void BattleSoldier::delayAttack(float) {
    // The scheduled callback would repeat; unscheduling it here makes it fire once per attack
    // start.
    unschedule(kDelayAttackKey);
    if (m_enemyList->count() == 0 || checkSoldierDie() || m_status != SOLDIER_ATTACK) return;
    auto* enemy = static_cast<BattleSoldier*>(m_enemyList->objectAtIndex(0));
    const std::string facing = getDirection(m_position, enemy->getSoldierPosition());
    if (facing != m_direction) m_direction = facing;
}

void BattleSoldier::addOneEnemy(BattleSoldier* soldier) {
    if (!soldier || m_enemyList->containsObject(soldier) || m_enemyList->count() >= kMaxOfferedEnemies) return;
    m_enemyList->addObject(soldier);
}

// The limit of three does not apply here: two listed enemies and five new ones make seven, and
// addOneEnemy then adds nothing until fewer than three remain.
void BattleSoldier::addArrayToEnemy(Array* soldiers) {
    if (!soldiers) return;
    for (Ref* object : *soldiers)
        if (auto* soldier = dynamic_cast<BattleSoldier*>(object))
            if (!m_enemyList->containsObject(soldier)) m_enemyList->addObject(soldier);
}

bool BattleSoldier::checkHaveEnemy() const { return firstLivingEnemy() != nullptr; }

void BattleSoldier::playSoldierDie(float delay) {
    if (checkSoldierDie() || !m_iconSpr) return;
    m_status = SOLDIER_DIE;
    m_enemyList->removeAllObjects();
    // A walk left running would end in playAttack and overwrite the death status.
    if (m_container) m_container->stopAllActions();
    m_iconSpr->stopAllActions();
    playAnimation(SOLDIER_DIE, delay, CallFunc::create([this] { playDieComplete(); }), 1);
}

void BattleSoldier::playDieComplete() {
    if (!m_iconSpr) return;
    // The length of the fade is random: a draw of 5 hides the container 5.2 s after the death
    // frames end.
    const int seconds = HVRMathUtils::getRandomInt(2, 7);
    m_iconSpr->runAction(Sequence::create({DelayTime::create(0.2f), FadeOut::create(static_cast<float>(seconds)),
                                           CallFunc::create([this] { removeFromBatchNode(); })}));
}

void BattleSoldier::removeFromBatchNode() {
    if (m_container) m_container->setVisible(false);
}
