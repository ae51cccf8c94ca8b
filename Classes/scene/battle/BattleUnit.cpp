/*
 * Replays one unit's share of a battle report, driven by two broadcasts. Results reach
 * handleBattleResult, which sorts them by entry kind and by whether this unit acts or is hit; step
 * ticks reach updateSequenceIndex. Attacks on the unit wait in m_hurtList and cost troops as the
 * rounds of their hits come, while traps and skills cost troops at once. Both paths add to
 * m_hurtTotal, which decides whether the whole unit falls. initData must have built the soldier
 * list before steps arrive, because the step handler walks it without a null test.
 */
#include "scene/battle/BattleUnit.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "base/ExactCast.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRBattleNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRMathUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "model/HVRGlobalData.h"
#include "scene/battle/BattleScene.h"
#include "scene/battle/SoldierHpAni.h"

using namespace engine;

namespace {

// Names the volley timer, so that gongBingAttack can stop the one initData started.
constexpr const char* kArcherVolleyKey = "BattleUnit::gongBingAttack";
// The kinds of report entry a unit plays.
constexpr std::string_view kMove = "mv", kAttack = "gj", kSkillHit = "jn", kTrap = "xj", kCastSkill = "sk";

// The cast is unchecked, so the array may hold nothing but BattleSoldier objects. A null array or
// an index past its end gives null.
BattleSoldier* soldierAt(Array* soldiers, size_t i) {
    return soldiers && i < soldiers->count() ? static_cast<BattleSoldier*>(soldiers->objectAtIndex(i)) : nullptr;
}

size_t countOf(const Array* array) { return array ? array->count() : 0; }

// A sum of troops held in an int, saturating at the int's ends.
int saturated(long long value) {
    // Callers add in long long before the clamp: INT_MAX plus 5 arrives intact and becomes
    // INT_MAX, where int arithmetic would already have overflowed.
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, value)));
}

}  // namespace

BattleUnit* BattleUnit::create() {
    auto* unit = new BattleUnit();
    return autoreleasedOrNull(unit, unit->init());
}

BattleUnit::~BattleUnit() = default;

bool BattleUnit::init() {
    if (!Node::init()) return false;
    m_groundNode = Node::create();
    addChild(m_groundNode.get(), -10000);
    m_enemyList = Array::create();
    m_hurtList = Array::create();
    // Column and row stay at -1 until a move entry with an attack grid replaces them.
    m_attackPos = HVRBattleGrid::create(-1, -1);
    return true;
}

void BattleUnit::onEnter() {
    Node::onEnter();
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &BattleUnit::handleBattleResult, notice::kBattleSequenceResult);
    centre->addObserver(this, &BattleUnit::updateSequenceIndex, notice::kBattleSequenceIndex);
}

void BattleUnit::onExit() {
    unscheduleAllCallbacks();
    // Leaves the unit without soldiers, enemies or queued attacks. onEnter does not rebuild the
    // soldiers, so a unit put back on the stage needs initData again.
    destory();
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kBattleSequenceResult);
    centre->removeObserver(this, notice::kBattleSequenceIndex);
    Node::onExit();
}

void BattleUnit::initData() {
    m_soldiers = Array::create();
    const int arm = m_bhero ? m_bhero->getArm() : 0;
    // atoi gives 0 for text that is no number, and 0 matches none of the arm types tested in this
    // class (3, 4 and 100).
    m_armType = std::atoi(HVRCommonUtils::getPropById(std::to_string(arm), "arm").c_str());
    if (BattleSoldier* soldier = BattleSoldier::create(m_soldierNode, m_soldierNode, arm, m_side, true)) {
        soldier->setNumber(m_pos);
        // Side 1 stands 20 below the home point, the other side 20 above: a home y of 300 gives
        // 280 or 320.
        soldier->setSoldierPosition(Vec2(m_homePoint.x, m_homePoint.y + (m_side == 1 ? -20.f : 20.f)));
        m_soldiers->addObject(soldier);
        addChild(soldier);
    }
    const size_t soldiers = m_soldiers->count();
    const int troops = m_bhero ? m_bhero->getCurrForces() : 0;
    // 500 troops over one soldier make 500 each. With no soldier the share is 0, which avoids the
    // division and makes fallenFor answer 0.
    m_forcePerSoldier = soldiers ? static_cast<float>(static_cast<double>(troops) / static_cast<double>(soldiers)) : 0.f;
    m_killedForce = 0;
    // Arm type 3 shoots from a repeating timer rather than on each attack entry. The timer runs
    // from now on, but gongBingAttack does nothing until m_state is SOLDIER_ATTACK.
    if (m_armType == 3)
        schedule([this](float dt) { gongBingAttack(dt); }, m_side == 0 ? 2.0f : 2.3f, kArcherVolleyKey);
}

void BattleUnit::destory() {
    // Keeps the unit alive to the end of the method, should the teardown drop the last other
    // reference to it.
    HVRSafeObject<BattleUnit> self(this);
    if (m_soldiers) {
        // A soldier's destory takes it from the unit.
        HVRSafeObject<Array> soldiers(m_soldiers.get());
        for (Ref* object : *soldiers) static_cast<BattleSoldier*>(object)->destory();
        m_soldiers->removeAllObjects();
    }
    if (m_enemyList) m_enemyList->removeAllObjects();
    if (m_hurtList) m_hurtList->removeAllObjects();
}

// Null while the unit has no parent or its parent is no BattleScene, so callers test the answer.
BattleScene* BattleUnit::scene() const { return dynamic_cast<BattleScene*>(getParent()); }

BattleUnit* BattleUnit::unitOnField(int side, int pos) const {
    BattleScene* field = scene();
    return field ? field->getUnitByIndex(side, pos) : nullptr;
}

BattleSoldier* BattleUnit::firstSoldier() const { return soldierAt(m_soldiers.get(), 0); }

bool BattleUnit::isActorOf(const HVRBattleResult* result) const {
    // All three must agree: a result for side 1, pos 2, kind 0 passes by a unit of kind 1 at the
    // same place.
    return result->actorSide == m_side && result->actorPos == m_pos && result->actorKind == m_kind;
}

bool BattleUnit::isTargetOf(const HVRBattleResult* result) const {
    return result->targetSide == m_side && result->targetPos == m_pos && result->targetKind == m_kind;
}

void BattleUnit::handleBattleResult(Ref* object) {
    // Every unit sees every result of a round: one of exactly the result class is taken as it is.
    if (!object) return;
    auto* result = exactCast<HVRBattleResult>(object);
    // The branches that take damage store their result in m_currBattleResult, so the same result
    // posted twice in a row does not cost the target twice.
    if (!result || result == m_currBattleResult.get()) return;
    const bool actor = isActorOf(result), target = isTargetOf(result);
    // Only a cast skill concerns a unit that neither acts nor is hit.
    if (!actor && !target && result->type != kCastSkill) return;
    HVRSafeObject<HVRBattleResult> held(result);
    if (result->type == kMove) {
        if (actor) moveToEnemy(result);
        return;
    }
    const bool attack = result->type == kAttack;
    if (attack && actor) {
        // This state is also what lets the volley timer of arm type 3 shoot.
        m_state = SOLDIER_ATTACK;
        handleEnemyRelation(result);
        if (m_armType == 4 || m_armType == 100) {
            playAnimation(SOLDIER_ATTACK, nullptr, 1, 0);
            jianTaHandle(result);
        }
    }
    if (attack && target) {
        m_currBattleResult = result;
        m_hurtTotal += static_cast<float>(result->value);
        // An attack of round 3 with duration 2 moves the mark to 5, and one that ends earlier
        // leaves it there. The fall of the whole unit waits until m_step reaches the mark.
        m_lastHurtRound = std::max(m_lastHurtRound, saturated(static_cast<long long>(result->round) + result->duration));
        // Only the total has grown so far. The hero's troops drop in updateSequenceIndex, when the
        // single hits land.
        m_hurtList->addObject(result);
    }
    if (target && result->type == kSkillHit) {
        m_currBattleResult = result;
        handleSkill(result);
    }
    if (target && result->type == kTrap) {
        m_currBattleResult = result;
        xianJingHandle(result);
    }
    // Runs even for a unit that is neither actor nor target, because the skill's own hurt list may
    // name it.
    if (result->type == kCastSkill) skResultHandle(result);
}

void BattleUnit::handleEnemyRelation(HVRBattleResult* result) {
    BattleUnit* target = unitOnField(result->targetSide, result->targetPos);
    if (!target) return;
    // A unit attacked again and again is listed once, which keeps the scan in gongBingAttack
    // short.
    if (!m_enemyList->containsObject(target)) m_enemyList->addObject(target);
    // Soldiers pair by index up to the shorter list: 1 against 3 gives one pair, and the other two
    // get no partner here.
    const size_t k = std::min(countOf(m_soldiers.get()), countOf(target->getSoldiers()));
    for (size_t i = 0; i < k; ++i)
        setSoldierRelation(soldierAt(m_soldiers.get(), i), soldierAt(target->getSoldiers(), i), true);
}

void BattleUnit::moveToEnemy(HVRBattleResult* result) {
    // The column shifts by 5 for each pos, so column 2 at pos 3 becomes 17. This comes before the
    // target lookup, so the grid changes even when the field does not hold the target.
    if (HVRBattleGrid* to = result->getAttackPos())
        m_attackPos = HVRBattleGrid::create(saturated(static_cast<long long>(to->col) + 5LL * m_pos), to->row);
    BattleUnit* target = unitOnField(result->targetSide, result->targetPos);
    if (!target) return;
    const size_t k = std::min(countOf(m_soldiers.get()), countOf(target->getSoldiers()));
    BattleSoldier* own = firstSoldier();
    BattleSoldier* other = target->firstSoldier();
    if (k == 0 || !own || !other) return;
    // The leading pair sets the direction for all: 1 when the own soldier's y is at or below the
    // other's, else 2. An own y of 280 against 320 gives 1.
    const int direction = own->getSoldierPosition().y - other->getSoldierPosition().y <= 0 ? 1 : 2;
    // The walk takes 80 percent of the entry's duration, times replaySpeed: duration 5 at speed 1
    // gives 4.
    const float time = static_cast<float>(result->duration) * 0.8f * HVRGlobalData::shared()->replaySpeed;
    for (size_t i = 0; i < k; ++i) {
        BattleSoldier* soldier = soldierAt(m_soldiers.get(), i);
        BattleSoldier* partner = soldierAt(target->getSoldiers(), i);
        const Vec2& a = soldier->getSoldierPosition();
        const Vec2& b = partner->getSoldierPosition();
        // The midpoint, moved sideways by 50 for each pos so that units at different positions do
        // not crowd one spot. With x at 100 and 300 and pos 2, they meet at x 300.
        const Vec2 meeting((a.x + b.x) / 2 + 50.f * static_cast<float>(m_pos), (a.y + b.y) / 2);
        const float delay = soldier->isLeading() ? 0.f : HVRMathUtils::getRandom(0, time / 6);
        soldier->movePoint(meeting, time, delay, direction);
        // Only the walking soldier is given an enemy here; handleEnemyRelation makes the relation
        // mutual once an attack comes.
        soldier->addOneEnemy(partner);
    }
}

int BattleUnit::fallenFor(float value) const {
    // A unit without troops per soldier (none at the start) loses no soldier by count.
    if (!(m_forcePerSoldier > 0) || !(value > 0)) return 0;
    // Part of a soldier does not count: 250 troops at 100 each make 2 fallen.
    const double fallen = std::floor(static_cast<double>(value) / m_forcePerSoldier);
    // A very small share per soldier can push the quotient past the int range, where the
    // conversion would be undefined.
    return fallen >= INT_MAX ? INT_MAX : static_cast<int>(fallen);
}

void BattleUnit::loseTroops(int value) {
    if (!m_bhero) return;
    // 30 troops less a value of 50 leave 0. The difference is taken in long long, so it cannot
    // overflow before the clamps.
    m_bhero->setCurrForces(saturated(std::max(0LL, static_cast<long long>(m_bhero->getCurrForces()) - value)));
}

void BattleUnit::updateSequenceIndex(Ref*) {
    HVRSafeObject<BattleUnit> self(this);
    // Counts before the hits are tested, so the first broadcast makes step 1 and lands the hits of
    // rounds 0 and 1 together.
    ++m_step;
    for (size_t i = 0; i < m_hurtList->count();) {
        // Held because the removal further down may drop the list's reference while the attack is
        // still in use.
        HVRSafeObject<HVRBattleResult> attack(static_cast<HVRBattleResult*>(m_hurtList->objectAtIndex(i)));
        Array* hits = attack->getHurtList();
        bool landed = false;
        for (size_t j = 0; hits && j < hits->count();) {
            HVRSafeObject<HVRSequenceResult> hit(static_cast<HVRSequenceResult*>(hits->objectAtIndex(j)));
            // A hit with a negative round never lands and so keeps its attack in the queue. Later
            // hits wait for their step.
            if (hit->round < 0 || hit->round > m_step) {
                ++j;
                continue;
            }
            // The next hit slides into slot j, so j stays. Taking the hit out is also what stops
            // it from landing again.
            hits->removeObjectAtIndex(j);
            landed = true;
            m_hurtApplied = saturated(static_cast<long long>(m_hurtApplied) + hit->value);
            // Works on the running sum, so small hits add up. At 100 per soldier, a hit of 60
            // fells nobody; a further 70 makes 130, one falls, m_killedForce becomes 100 and 30
            // carry over to the next hit.
            const int fallen = fallenFor(static_cast<float>(m_hurtApplied) - m_killedForce);
            m_killedForce += std::trunc(m_forcePerSoldier) * static_cast<float>(fallen);
            loseTroops(hit->value);
            Vec2 lastFallen;
            const int falling = static_cast<int>(std::min<size_t>(static_cast<size_t>(fallen), countOf(m_soldiers.get())));
            const bool anyFell = letSoldiersFall(falling, &lastFallen);
            showHitNumber(saturated(-static_cast<long long>(hit->value)), anyFell ? &lastFallen : nullptr, true);
        }
        // An attack leaves the queue in the step that lands its last hit. The index then stays,
        // since the next attack has moved into its slot.
        if (landed && hits && hits->count() == 0) m_hurtList->removeObjectAtIndex(i);
        else ++i;
    }
    // Compares the damage with the initial troops, not the current ones: 480 against 500 leaves
    // the unit standing. m_hurtTotal includes traps and skills, which do not wait in the queue.
    // Unlike letSoldiersFall, this branch takes the leading soldier too.
    if (m_step >= m_lastHurtRound && m_bhero && m_hurtTotal >= static_cast<float>(m_bhero->getInitForces())) {
        for (Ref* object : *m_soldiers) {
            auto* soldier = static_cast<BattleSoldier*>(object);
            if (soldier->checkSoldierDie()) continue;
            // Its own list empties as it falls: its enemies forget it first.
            clearSoldierRelation(soldier);
            soldier->playSoldierDie(HVRMathUtils::getRandom(0, 1.3f));
        }
        m_bhero->setCurrForces(0);
    }
}

bool BattleUnit::letSoldiersFall(int fallen, Vec2* lastFallen) {
    bool any = false;
    for (int n = 0; n < fallen; ++n) {
        // Read afresh for each fall, since a fallen soldier may have left the list.
        const size_t count = countOf(m_soldiers.get());
        // The last soldier is never felled here, so callers still find a first soldier afterwards.
        if (count <= 1) break;
        // A random pick may hit a dead or leading soldier and is then repeated. Ten tries bound
        // the search when hardly anyone is left, so fewer than `fallen` may go down.
        for (int attempt = 0; attempt < 10; ++attempt) {
            BattleSoldier* soldier = soldierAt(m_soldiers.get(), static_cast<size_t>(HVRMathUtils::getRandomInt(0, static_cast<int>(count) - 1)));
            if (!soldier || soldier->checkSoldierDie() || soldier->isLeading()) continue;
            soldier->playSoldierDie(HVRMathUtils::getRandom(0, 1));
            if (lastFallen) *lastFallen = soldier->getSoldierPosition();
            any = true;
            break;
        }
    }
    return any;
}

void BattleUnit::showHitNumber(int value, const Vec2* lastFallen, bool fieldCentre) {
    if (!m_soldierNode) return;
    // The place is chosen in order: the last fallen soldier, the first soldier, then this fixed
    // point if fieldCentre allows it. Otherwise no number is shown.
    Vec2 point(640, 50);
    if (lastFallen) point = *lastFallen;
    else if (BattleSoldier* soldier = firstSoldier()) point = soldier->getSoldierPosition();
    else if (!fieldCentre) return;
    // Spreads numbers that start from the same soldier by up to 40 to either side; the fixed point
    // is left as it is.
    if (lastFallen || firstSoldier()) point.x += HVRMathUtils::getRandom(-40, 40);
    SoldierHpAni* number = SoldierHpAni::create(m_side);
    if (!number) return;
    if (BattleScene* field = scene()) number->setBatchNode(field->getBloodNode());
    m_soldierNode->addChild(number, 10000);
    number->setLose(0, value, point, HVRMathUtils::getRandom(0, 0.3f));
}

void BattleUnit::showFloatingText(const std::string& text, const Vec2& point, float rise) {
    if (!m_soldierNode) return;
    HVRLabel* label = HVRLabel::create(text, 22);
    if (!label) return;
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    label->setPosition(point);
    m_soldierNode->addChild(label);
    // The text rises for one second, rests for one and fades for one.
    label->runAction(Sequence::create({MoveBy::create(1.0f, Vec2(0, rise)), DelayTime::create(1.0f), FadeOut::create(1.0f)}));
}

void BattleUnit::xianJingHandle(HVRBattleResult* result) {
    // A trap is settled at once and bypasses m_hurtList, so neither m_hurtApplied nor
    // m_lastHurtRound moves. The troops are lost even when there is no soldier to show it on.
    m_hurtTotal += static_cast<float>(result->value);
    loseTroops(result->value);
    if (countOf(m_soldiers.get()) == 0) return;
    // Counts this trap's value alone, so no remainder carries over: two traps of 60 at 100 per
    // soldier fell nobody.
    letSoldiersFall(std::min(static_cast<int>(countOf(m_soldiers.get())), fallenFor(static_cast<float>(result->value))), nullptr);
    showFloatingText("xj:" + result->skillId + "  value:" + std::to_string(result->value), firstSoldier()->getSoldierPosition(), 100);
    showHitNumber(saturated(-static_cast<long long>(result->value)), nullptr, false);
}

void BattleUnit::handleSkill(HVRBattleResult* result) {
    // Follows the same steps as xianJingHandle apart from the text; a change to how direct damage
    // is settled belongs in both.
    m_hurtTotal += static_cast<float>(result->value);
    loseTroops(result->value);
    if (countOf(m_soldiers.get()) == 0) return;
    letSoldiersFall(std::min(static_cast<int>(countOf(m_soldiers.get())), fallenFor(static_cast<float>(result->value))), nullptr);
    showFloatingText("skillId:" + result->skillId, firstSoldier()->getSoldierPosition(), 100);
    showHitNumber(saturated(-static_cast<long long>(result->value)), nullptr, false);
}

void BattleUnit::skResultHandle(HVRBattleResult* result) {
    // The caster shows the cast and returns, so the hurt list below is read only by the other
    // units.
    if (isActorOf(result)) {
        if (BattleSoldier* soldier = firstSoldier()) showFloatingText(" sk skillId:" + result->skillId, soldier->getSoldierPosition(), 100);
        playAnimation(SOLDIER_ATTACK, nullptr, 1, 0);
        return;
    }
    Array* hurts = result->getSkillhHurtEffs();
    if (!hurts) return;
    for (Ref* object : *hurts) {
        auto* hurt = static_cast<HVRSkillHurtResult*>(object);
        // Every entry naming this unit counts, so being listed twice costs troops twice.
        if (hurt->side != m_side || hurt->pos != m_pos || hurt->kind != m_kind) continue;
        m_currBattleResult = result;
        // Unlike handleSkill, this also pushes back the round at which the whole unit may fall. No
        // single soldiers are felled here.
        m_lastHurtRound = std::max(m_lastHurtRound, saturated(static_cast<long long>(result->round) + result->duration));
        m_hurtTotal += static_cast<float>(hurt->value);
        loseTroops(hurt->value);
        if (countOf(m_soldiers.get()) > 0) showHitNumber(saturated(-static_cast<long long>(hurt->value)), nullptr, false);
    }
}

// Shows text only. The loss itself is booked by the target when it receives the same attack
// result.
void BattleUnit::jianTaHandle(HVRBattleResult* result) {
    BattleSoldier* soldier = firstSoldier();
    if (!soldier) return;
    const Vec2& at = soldier->getSoldierPosition();
    showFloatingText("jianTa:" + std::to_string(result->value), Vec2(at.x, at.y - 40), 50);
}

void BattleUnit::gongBingAttack(float) {
    if (m_state != SOLDIER_ATTACK) return;
    bool enemyStands = false;
    // One enemy hero with troops left is enough to go on. The cast needs m_enemyList to hold only
    // BattleUnit objects.
    for (Ref* object : *m_enemyList) {
        HVRBattleHero* hero = static_cast<BattleUnit*>(object)->getBhero();
        if (hero && hero->getCurrForces() > 0) enemyStands = true;
    }
    if (!enemyStands) return;
    // A unit out of troops ends its own timer instead of testing again on every volley.
    if (!m_bhero || m_bhero->getCurrForces() < 1) {
        unschedule(kArcherVolleyKey);
        return;
    }
    for (Ref* object : *m_soldiers) {
        auto* soldier = static_cast<BattleSoldier*>(object);
        // Soldiers that are walking or falling are not interrupted, whatever the unit's own state
        // says.
        if (soldier->getStatus() == SOLDIER_ATTACK)
            soldier->playAnimation(SOLDIER_ATTACK, HVRMathUtils::getRandom(0, 0.5f), nullptr, 1);
    }
}

void BattleUnit::playAnimation(SoldierStatus status, CallFunc* callback, int loops, float delay) {
    m_completeFun = callback;
    m_state = status;
    if (!m_soldiers) return;
    for (size_t i = 0; i < m_soldiers->count(); ++i) {
        BattleSoldier* soldier = soldierAt(m_soldiers.get(), i);
        // Only the first soldier carries the callback, so it does not run once per soldier.
        if (!soldier->checkSoldierDie()) soldier->playAnimation(status, delay, i == 0 ? callback : nullptr, loops);
    }
}

void BattleUnit::updateSoldierOrder() {
    if (!m_soldiers) return;
    for (Ref* object : *m_soldiers) {
        auto* soldier = static_cast<BattleSoldier*>(object);
        if (!soldier->checkSoldierDie()) soldier->updateSoldierOrder(0);
    }
}

void BattleUnit::setSoldierRelation(BattleSoldier* a, BattleSoldier* b, bool both) {
    // Accepts null so that callers can pass what soldierAt returns without a test.
    if (!a || !b) return;
    a->addOneEnemy(b);
    if (both) b->addOneEnemy(a);
}

// Takes the soldier out of its enemies' lists and leaves its own list alone. Must run before the
// soldier falls, while that list still tells who its enemies are.
void BattleUnit::clearSoldierRelation(BattleSoldier* soldier) {
    HVRSafeObject<Array> enemies(soldier->getEnemyList());
    if (!enemies) return;
    for (Ref* object : *enemies) {
        Array* theirs = static_cast<BattleSoldier*>(object)->getEnemyList();
        if (theirs && theirs->count() > 0 && theirs->containsObject(soldier)) theirs->removeObject(soldier);
    }
}
