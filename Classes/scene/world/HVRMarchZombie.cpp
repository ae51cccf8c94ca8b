/*
 * Plays a zombie march at three levels: the march object holds a horde, the horde holds its
 * figures, and each figure drives one sprite in the common holder. Figures are built from the
 * march owner's tables during init, and walk() and attck() are then passed down level by level. An
 * attack on target type 1 runs on timers of the holder, whose callbacks replay the attack pictures
 * and kill the die list in two halves. Teardown stops these timers by key and the sprites' actions
 * by tag. Death is final: a dead figure takes no further state.
 */
#include "scene/world/HVRMarchZombie.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMathUtils.h"
#include "controller/HVRDialogController.h"
#include "model/HVRMarchInfo.h"
#include "scene/world/HVRMarchFigures.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"

using namespace engine;
namespace F = HVRMarchFigures;

namespace {

constexpr int kRunTag = 0x5a52;   // the picture run
constexpr int kMoveTag = 0x5a4d;  // the move to the city
// armyDelete() cancels the timers by these keys, so scheduling and cancelling must use the same
// ones.
constexpr const char* kAttackKey = "zombieAttack";
constexpr const char* kFirstDeathsKey = "zombieDeaths1";
constexpr const char* kLastDeathsKey = "zombieDeaths2";

// A finite number of a table field; 0 otherwise.
float fieldNumber(const std::string& text) {
    // Text that is no number gives 0 from atof. "-35.5" is kept, while "nan" and "1e9" become 0,
    // so that no broken field reaches a position.
    const double value = std::atof(text.c_str());
    return std::isfinite(value) && std::fabs(value) < 1e6 ? static_cast<float>(value) : 0.0f;
}

}  // namespace

// ---------------------------------------------------------------- ZombieSoldier

ZombieSoldier* ZombieSoldier::create(Node* holder, const std::string& kind, float angle, const Vec2& position,
                                     HVRMarchInfo* march) {
    auto* zombie = new (std::nothrow) ZombieSoldier();
    if (!zombie) return nullptr;
    return autoreleasedOrNull(zombie, zombie->init(holder, kind, angle, position, march));
}

// The sprite is also a child of the holder and can outlive this object, so its actions are stopped
// here.
ZombieSoldier::~ZombieSoldier() { soldierDelete(); }

bool ZombieSoldier::init(Node* holder, const std::string& kind, float angle, const Vec2& position, HVRMarchInfo* march) {
    if (!holder || !march) return false;
    m_holder = holder;
    m_kind = F::pictureOrBlank(kind);
    m_direction = angle;
    m_march = march;
    // This fixed picture shows until the first run() puts in the frames of the kind.
    m_sprite = HVRLoadSprite::createSprite("yuren_N_attack_2.png");
    if (!m_sprite) return false;
    holder->addChild(m_sprite.get(), 1);
    setPos(position);
    // The callbacks capture this object. m_touch is declared after m_sprite and is therefore
    // destroyed first, while the sprite it was given is still held.
    m_touch = std::make_unique<HVRTouchSwitch>(m_sprite.get(), true, [this](EventListenerTouchOneByOne* listener) {
        listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
        listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
        listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    });
    m_touch->setEnabled(true);
    return true;
}

std::string ZombieSoldier::pictureName(const std::string& state, int number) const {
    return m_kind + "_SW_" + state + "_" + std::to_string(number) + ".png";
}

void ZombieSoldier::run(const std::string& state, bool forever) {
    if (!m_sprite) return;
    // Without this, the old run would go on beside the new one and both would set the sprite's
    // frame.
    m_sprite->stopActionByTag(kRunTag);
    bool mirror = false;
    // Only the mirror flag is used here, since pictureName() has "SW" fixed in each name.
    HVRCommonUtils::getDirectionStr(m_direction, mirror);
    m_sprite->setFlippedX(mirror);
    // A loop starts at a random picture so that the zombies of a horde don't move in step; a death
    // has to start at 0. With first = 6 the order is 6, 7, 0, 1 ... 5, and one round takes 8 * 0.1
    // = 0.8 s.
    const int first = forever ? F::randomBelow(kPictures) : 0;
    std::vector<SpriteFrame*> frames;
    for (int i = 0; i < kPictures; ++i) frames.push_back(HVRLoadSprite::loadResource(pictureName(state, (first + i) % kPictures)));
    Animate* pictures = Animate::create(Animation::createWithSpriteFrames(frames, kPictureTime));
    Action* action = nullptr;
    if (forever)
        action = RepeatForever::create(pictures);
    else
        action = Sequence::create({pictures, FadeOut::create(2.0f), RemoveSelf::create()});
    // The death sequence carries this tag too, so soldierDelete() can stop either kind of run.
    action->setTag(kRunTag);
    m_sprite->runAction(action);
}

void ZombieSoldier::setPos(const Vec2& position) {
    m_pos = position;
    if (m_sprite) m_sprite->setPosition(position);
}

void ZombieSoldier::walk() {
    if (m_state == kDead) return;
    m_state = kWalking;
    // Walking shows the "attack" pictures as well; the direction is what attack() may change.
    run("attack", true);
}

void ZombieSoldier::attack() {
    if (m_state == kDead) return;
    m_state = kAttacking;
    // This replaces the walking direction for good: a later walk() keeps facing this way.
    if (m_hasAttackPos) m_direction = m_attackDirection;
    run("attack", true);
}

void ZombieSoldier::setState(int state) {
    // A second death order would otherwise restart the death pictures and the fade.
    if (m_state == kDead) return;
    m_state = state;
    if (state != kDead) return;
    if (m_touch) m_touch->setEnabled(false);
    // Ends a move still under way, so the zombie dies where its sprite is now.
    if (m_sprite) m_sprite->stopActionByTag(kMoveTag);
    run("die", false);
}

void ZombieSoldier::setAttackPos(const Vec2& position) {
    m_attackPos = position;
    m_hasAttackPos = true;
}

void ZombieSoldier::setZOrder(int z) {
    m_zOrder = z;
    // A z of 0 or less is remembered but leaves the sprite's drawing order alone.
    if (z > 0 && m_sprite) m_sprite->setLocalZOrder(z);
}

void ZombieSoldier::moveToCityAttackPos(float) {
    if (!m_hasAttackPos || !m_sprite || m_state == kDead) return;
    Action* move = MoveTo::create(1.0f, m_attackPos);
    // A tag apart from the picture run's lets run() change the pictures without halting the move.
    move->setTag(kMoveTag);
    m_sprite->runAction(move);
    // Set at once, though the sprite needs another second to arrive; until then getPos() is ahead
    // of the picture.
    m_pos = m_attackPos;
}

// Must bear repeated calls, as the horde calls it and the destructor calls it again. The sprite
// itself stays in the holder.
void ZombieSoldier::soldierDelete() {
    if (m_touch) m_touch->setEnabled(false);
    if (m_sprite) {
        m_sprite->stopActionByTag(kRunTag);
        m_sprite->stopActionByTag(kMoveTag);
    }
}

bool ZombieSoldier::onTouchBegan(Touch* touch, Event*) {
    if (!m_sprite || !m_sprite->getParent() || !touch) return false;
    // The bounding box is in the parent's coordinates, so the touch is converted to that space. A
    // zombie whose death has run out has no parent and is refused above.
    return m_sprite->getBoundingBox().containsPoint(m_sprite->getParent()->convertToNodeSpace(touch->getLocation()));
}

void ZombieSoldier::onTouchEnded(Touch*, Event*) {
    // An open dialog keeps the tap from bringing up troop information underneath it.
    if (!m_march || HVRDialogController::getInstance()->getCurrDlgCount() > 0) return;
    if (HVRWorldScene* world = HVRWorldScene::instance()) world->showTroopInfo(m_march->uuid);
}

// ---------------------------------------------------------------- ZombiePhalanx

ZombiePhalanx* ZombiePhalanx::create(const std::string& name, float angle, int count, Node* holder, HVRMarchInfo* march) {
    auto* horde = new (std::nothrow) ZombiePhalanx();
    if (!horde) return nullptr;
    return autoreleasedOrNull(horde, horde->init(name, angle, count, holder, march));
}

ZombiePhalanx::~ZombiePhalanx() { deleteSoldiers(); }

Vec2 ZombiePhalanx::getAttactPoint(float angle, const Vec2& offset) { return F::turned(offset, angle); }

// At least one figure survives unless the horde is empty. With 6 keys, lo = 2 and hi = 5, so two
// to five die; with 3 keys, none to two.
std::vector<int> ZombiePhalanx::makeDieList(const std::vector<int>& keys, std::mt19937& source) {
    const int figures = static_cast<int>(keys.size());
    const int lo = std::max(0, figures - 4), hi = std::max(0, figures - 1);
    const int n = figures == 0 ? 0 : std::uniform_int_distribution<int>(lo, hi)(source);
    std::vector<int> list = keys;
    // Shuffling and then cutting to n draws n different keys with equal chances.
    std::shuffle(list.begin(), list.end(), source);
    list.resize(static_cast<size_t>(std::min(n, figures)));
    // zombieDie() splits the list by place, so after sorting the lower keys die first.
    std::sort(list.begin(), list.end());
    return list;
}

// How many figures appear follows from the owner's "monster" table, not from count.
bool ZombiePhalanx::init(const std::string& name, float angle, int count, Node* holder, HVRMarchInfo* march) {
    if (!holder || !march) return false;
    m_name = name;
    m_angle = angle;
    m_count = count;
    m_holder = holder;
    m_march = march;
    HVRWorldController* world = HVRWorldController::getInstance();
    const Vec2 start = world->getViewPointByIndex(HVRMarchZombie::getStartIndex(*march));
    const Vec2 target = world->getViewPointByIndex(HVRMarchZombie::getEndIndex(*march)) + Vec2(0, 64);
    // Degrees counterclockwise from the x axis: a target straight above the start gives 90.
    const float facing = static_cast<float>(std::atan2(target.y - start.y, target.x - start.x) * 180.0 / M_PI);
    const auto monsters = F::splitEntries(HVRCommonUtils::getPropById(march->ownerUid, "monster"));
    // The key is the entry's place in the table, and skipped entries leave gaps. It must not be
    // renumbered, because the same key picks the figure's entry in "attack_points" below.
    for (size_t k = 0; k < monsters.size(); ++k) {
        const auto& entry = monsters[k];
        if (entry.size() < 8) continue;
        const Vec2 at = getAttactPoint(facing, Vec2(fieldNumber(entry[6]), fieldNumber(entry[7])));
        if (ZombieSoldier* zombie = ZombieSoldier::create(holder, entry[0], facing, at, march))
            m_soldiers[static_cast<int>(k)] = zombie;
    }
    setZOrder();
    std::vector<int> keys;
    for (const auto& entry : m_soldiers) keys.push_back(entry.first);
    m_dieList = makeDieList(keys, F::randomSource());
    const auto points = F::splitEntries(HVRCommonUtils::getPropById(march->ownerUid, "attack_points"));
    const Vec2 toTarget = target - world->getCrossPointAtCity(march, -1);
    for (auto& [key, zombie] : m_soldiers) {
        if (key >= static_cast<int>(points.size())) continue;
        const auto& entry = points[static_cast<size_t>(key)];
        // Blank fields are checked here because fieldNumber() would read them as 0. Such a figure
        // gets no attack position and stays put when the others move in.
        if (entry.size() < 2 || entry[0].empty() || entry[1].empty()) continue;
        const Vec2 at = getAttactPoint(facing, Vec2(fieldNumber(entry[0]), fieldNumber(entry[1]))) + toTarget;
        zombie->setAttackPos(at);
        zombie->setAttackDirection(HVRMathUtils::getAngle(toTarget, at));
    }
    return true;
}

// Figures with y of 10, 40 and 25 get z of 4, 2 and 3, so lower ones are drawn in front. The
// smallest z is 2, above the 1 that init() adds sprites with. Equal y keeps key order.
void ZombiePhalanx::setZOrder() {
    std::vector<ZombieSoldier*> byY;
    for (auto& entry : m_soldiers) byY.push_back(entry.second.get());
    std::stable_sort(byY.begin(), byY.end(),
                     [](ZombieSoldier* a, ZombieSoldier* b) { return a->getPos().y < b->getPos().y; });
    int z = static_cast<int>(byY.size()) + 1;
    for (ZombieSoldier* zombie : byY) zombie->setZOrder(z--);
}

void ZombiePhalanx::deleteSoldiers() {
    for (auto& entry : m_soldiers) entry.second->soldierDelete();
}

void ZombiePhalanx::walk() {
    for (auto& entry : m_soldiers) entry.second->walk();
}

void ZombiePhalanx::attack() {
    for (auto& entry : m_soldiers) entry.second->attack();
}

void ZombiePhalanx::moveToCityAttackPos(float angle) {
    for (auto& entry : m_soldiers) entry.second->moveToCityAttackPos(angle);
}

// A die list of 5 loses entries 0 and 1 on the first call and 2 to 4 on the second. With a single
// entry the half is 0, so nobody dies until the second call.
void ZombiePhalanx::zombieDie() {
    if (m_diePlayed >= 2) return;
    const size_t half = m_dieList.size() / 2;
    const size_t from = m_diePlayed == 0 ? 0 : half, to = m_diePlayed == 0 ? half : m_dieList.size();
    ++m_diePlayed;
    for (size_t i = from; i < to; ++i) {
        auto it = m_soldiers.find(m_dieList[i]);
        if (it != m_soldiers.end() && it->second->getState() != ZombieSoldier::kDead)
            it->second->setState(ZombieSoldier::kDead);
    }
}

// ---------------------------------------------------------------- HVRMarchZombie

HVRMarchZombie* HVRMarchZombie::create(HVRMarchInfo* march, Sprite* holder) {
    auto* zombies = new (std::nothrow) HVRMarchZombie();
    if (!zombies) return nullptr;
    return autoreleasedOrNull(zombies, zombies->init(march, holder));
}

HVRMarchZombie::~HVRMarchZombie() {
    // The timers on the holder capture this object, and the holder may outlive it, so they must be
    // cancelled first.
    armyDelete();
    if (m_march)
        if (HVRWorldScene* scene = HVRWorldScene::instance())
            scene->delBatchItem(kFireItem, static_cast<unsigned>(getStartIndex(*m_march)));
}

// State 1 swaps the record's two ends, as raisedEnds() does: a record from 10 to 20 then starts at
// 20.
int HVRMarchZombie::getStartIndex(const HVRMarchInfo& march) {
    return march.state == 1 ? march.endPointIndex : march.startPointIndex;
}

int HVRMarchZombie::getEndIndex(const HVRMarchInfo& march) {
    return march.state == 1 ? march.startPointIndex : march.endPointIndex;
}

bool HVRMarchZombie::init(HVRMarchInfo* march, Sprite* holder) {
    if (!march || !holder) return false;
    m_march = march;
    // The figures keep bare pointers to the record. m_hordes is declared after this hold, so the
    // hordes are let go before the record is.
    m_marchHold = march;
    m_holder = holder;
    initArmy();
    return true;
}

void HVRMarchZombie::initArmy() {
    Vec2 start, end;
    F::raisedEnds(*m_march, start, end);
    // If the horde can't be made the map stays empty, and the loops over it do nothing.
    if (ZombiePhalanx* horde = ZombiePhalanx::create("IQ", HVRMathUtils::getAngle(start, end), 6, m_holder.get(), m_march))
        m_hordes[0] = horde;
    const std::string time = HVRCommonUtils::getPropById(m_march->ownerUid, "attack_time");
    if (!time.empty()) {
        const double seconds = std::atof(time.c_str());
        // A refused value such as "-3" leaves the default time in place and hasAttackTime() false.
        if (std::isfinite(seconds) && seconds >= 0 && seconds < 1e6) {
            m_attackTime = static_cast<float>(seconds);
            m_hasAttackTime = true;
        }
    }
}

std::string HVRMarchZombie::getMarchZombieUUID() const { return m_march ? m_march->uuid : std::string(); }

// Compares the record's own endPointIndex, not getEndIndex(), so state 1 doesn't turn the answer
// round.
bool HVRMarchZombie::isMarchToPlayer() const {
    return m_march && static_cast<uint32_t>(m_march->endPointIndex) ==
                          HVRWorldController::getIndexByPoint(HVRWorldController::getInstance()->getOwnCityPoint());
}

void HVRMarchZombie::walk() {
    m_state = kWalking;
    for (auto& entry : m_hordes) entry.second->walk();
}

void HVRMarchZombie::playAttackAnimation() {
    for (auto& entry : m_hordes) entry.second->attack();
}

void HVRMarchZombie::zombieDie(float) {
    for (auto& entry : m_hordes) entry.second->zombieDie();
}

void HVRMarchZombie::beAttacked() {
    if (!m_march) return;
    for (auto& [index, horde] : m_hordes) horde->beAttacked(m_march->getMarchSoldierInfo(index).dead);
}

void HVRMarchZombie::attck() {
    // A repeated call during the attack would set the timers again; walk() makes a new attack
    // possible.
    if (m_state == kAttacking || !m_march) return;
    m_state = kAttacking;
    if (m_march->targetType == 1) {
        HVRWorldController* world = HVRWorldController::getInstance();
        const Vec2 target = world->getViewPointByIndex(getEndIndex(*m_march)) + Vec2(0, 64);
        const Vec2 start = world->getViewPointByIndex(getStartIndex(*m_march));
        // Brings the angle into 0 ... 360: -90 becomes 270.
        const float angle = std::fmod(HVRMathUtils::getAngle(target, start) + 360.0f, 360.0f);
        for (auto& entry : m_hordes) entry.second->moveToCityAttackPos(angle);
        // The repeat count leaves out the first run, hence the - 1: four attacks, at 1.0, 3.6, 6.2
        // and 8.8 s. The first falls when the 1 s move ends.
        m_holder->schedule([this](float) { playAttackAnimation(); }, kAttackInterval, kAttacks - 1, kFirstAttack, kAttackKey);
        // Deaths come at 1.5 and 3.0 s, between the first and second attack; zombies killed by
        // then ignore the later attack calls.
        m_holder->scheduleOnce([this](float dt) { zombieDie(dt); }, kFirstDeaths, kFirstDeathsKey);
        m_holder->scheduleOnce([this](float dt) { zombieDie(dt); }, kLastDeaths, kLastDeathsKey);
    }
    beAttacked();
}

void HVRMarchZombie::armyDelete() {
    // The holder is null when init() refused its arguments, and the destructor still comes through
    // here.
    if (m_holder) {
        m_holder->unschedule(kAttackKey);
        m_holder->unschedule(kFirstDeathsKey);
        m_holder->unschedule(kLastDeathsKey);
    }
    for (auto& entry : m_hordes) entry.second->deleteSoldiers();
}
