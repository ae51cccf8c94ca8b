#include "scene/world/HVRMarchArmy.h"

#include <algorithm>
#include <cmath>

#include "Ext/HVRMathUtils.h"
#include "model/HVRDictReader.h"
#include "scene/world/HVRAttackCityEffect.h"
#include "scene/world/HVRMarchFigures.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"

using namespace engine;
namespace F = HVRMarchFigures;

namespace {

constexpr const char* kFireKey = "armyCityFire";
constexpr const char* kBlastKey = "armyCityBlast";
constexpr float kSlotGap = 40;

Dictionary* movePoint(const Vec2& at) {
    Dictionary* point = Dictionary::create();
    point->setObject(Double::create(at.x), "x");
    point->setObject(Double::create(at.y), "y");
    point->setObject(String::create("move"), "status");
    return point;
}

}  // namespace

// ---------------------------------------------------------------- Phalanx

Phalanx* Phalanx::create(int soldierClass, float angle, int total, Node* figureParent, Node* effectParent,
                         const Vec2& origin, HVRMarchInfo* march) {
    auto* block = new (std::nothrow) Phalanx();
    if (!block) return nullptr;
    return autoreleasedOrNull(block, block->init(soldierClass, angle, total, figureParent, effectParent, origin, march));
}

Phalanx::~Phalanx() { deleteSoldiers(); }

int Phalanx::columnsOf(int soldierClass) {
    switch (soldierClass) {
        case 1:
        case 3: return 2;
        case 5: return 1;
        default: return 3;
    }
}

Vec2 Phalanx::slotPosition(const Vec2& origin, int row, int column, int columns) {
    return Vec2(origin.x + static_cast<float>(row) * kRowSpacing,
                origin.y + (static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * kColumnSpacing);
}

Vec2 Phalanx::turnAboutMarch(const Vec2& position, float angle) {
    const double d = std::sqrt(static_cast<double>(position.x) * position.x + static_cast<double>(position.y) * position.y);
    if (!(d > 0)) return Vec2::ZERO;
    const double phi = std::asin(std::max(-1.0, std::min(1.0, position.y / d)));
    const double a = angle * M_PI / 180.0 + phi;
    // Whole numbers that the rounding of the turn left a hair short stay whole.
    auto whole = [](double v) { return static_cast<float>(std::trunc(v + std::copysign(1e-6, v))); };
    return Vec2(whole(d * std::cos(a)), whole(d * std::sin(a)));
}

int Phalanx::drawOrder(float angle, int row, int column, int rows, int columns) {
    if ((angle > 0 && angle < 90) || (angle >= -90 && angle <= 0)) return row * columns + rows - column;
    return column - rows - row * columns;
}

bool Phalanx::init(int soldierClass, float angle, int total, Node* figureParent, Node* effectParent, const Vec2& origin,
                   HVRMarchInfo* march) {
    if (!figureParent || !march) return false;
    m_class = soldierClass;
    m_angle = angle;
    m_total = total;
    m_figureParent = figureParent;
    m_effectParent = effectParent;
    m_origin = origin;
    m_march = march;
    m_rows = 1;
    m_columns = columnsOf(soldierClass);
    for (int i = 0; i < m_rows; ++i)
        for (int j = 0; j < m_columns; ++j) {
            const Vec2 at = turnAboutMarch(slotPosition(origin, i, j, m_columns), angle);
            HVRSoldier* soldier = HVRSoldier::create(figureParent, effectParent, soldierClass, angle, at, march, i, j);
            if (!soldier) return false;
            soldier->getSprite()->setLocalZOrder(drawOrder(angle, i, j, m_rows, m_columns) + 1000);
            m_soldiers[i * m_columns + j] = soldier;
        }
    return true;
}

void Phalanx::deleteSoldiers() {
    for (auto& entry : m_soldiers) entry.second->soldierDelete();
}

void Phalanx::walk() {
    for (auto& entry : m_soldiers) entry.second->walk();
}

void Phalanx::attack() {
    for (auto& entry : m_soldiers) entry.second->attack();
}

int Phalanx::shownDead(int dead, int figures, int total) {
    if (dead < 1 || total <= 0 || figures <= 0) return 0;
    // The real quotient up to the next whole number, in whole numbers.
    const int64_t shown = (static_cast<int64_t>(dead) * figures + total - 1) / total;
    if (shown >= figures) return dead < total ? figures - 1 : figures;
    return static_cast<int>(shown);
}

void Phalanx::killed(int dead) {
    m_dead = dead;
    const int figures = m_rows * m_columns;
    const int shown = shownDead(dead, figures, m_total);
    if (shown <= m_shownDead) return;
    std::vector<int> living;
    for (const auto& [index, soldier] : m_soldiers)
        if (soldier->getState() != HVRSoldier::kDead) living.push_back(index);
    std::shuffle(living.begin(), living.end(), F::randomSource());
    const int more = std::min(shown - m_shownDead, static_cast<int>(living.size()));
    const float gap = 14.0f / static_cast<float>(figures + 1);
    for (int k = 0; k < more; ++k) m_soldiers[living[static_cast<size_t>(k)]]->playDeadAni(gap * static_cast<float>(k));
    m_shownDead += more;
}

void Phalanx::spreadTo(const std::vector<HVRSafeObject<Array>>& points) {
    size_t k = 0;
    for (auto& entry : m_soldiers) {
        entry.second->spreadTo(k < points.size() ? points[k].get() : nullptr);
        ++k;
    }
}

void Phalanx::spreadKind(const Vec2& origin, float angle, int kind, bool inLine) {
    Array* attackPoints = Array::create();
    HVRAttackCityEffect::getAttackPoints(kind, angle, attackPoints);
    const int figures = static_cast<int>(m_soldiers.size());
    std::vector<int> slots(static_cast<size_t>(figures));
    for (int i = 0; i < figures; ++i) slots[static_cast<size_t>(i)] = i;
    std::shuffle(slots.begin(), slots.end(), F::randomSource());
    std::vector<HVRSafeObject<Array>> lists;
    size_t k = 0;
    for (auto& entry : m_soldiers) {
        Vec2 base = origin;
        float direction = angle;
        if (attackPoints->count() > 0) {
            auto* point = dynamic_cast<Dictionary*>(attackPoints->objectAtIndex(
                static_cast<size_t>(F::randomBelow(static_cast<int>(attackPoints->count())))));
            base += Vec2(HVRDictReader::getFloat(point, "x"), HVRDictReader::getFloat(point, "y"));
            direction = HVRDictReader::getFloat(point, "direction");
        }
        const int slot = slots[k++];
        Array* list = Array::create();
        if (inLine) {
            const float along = (static_cast<float>(slot) - static_cast<float>(figures - 1) / 2) * kSlotGap;
            const Vec2 target = base + F::turned(Vec2(along, 0), direction + 90);
            const Vec2 from = entry.second->getCurrentPos();
            // Two axis-aligned legs, the longer first, or by chance the other way.
            bool xFirst = std::fabs(target.x - from.x) >= std::fabs(target.y - from.y);
            if (F::randomBelow(2) == 1) xFirst = !xFirst;
            list->addObject(movePoint(xFirst ? Vec2(target.x, from.y) : Vec2(from.x, target.y)));
            list->addObject(movePoint(target));
        } else {
            const int row = slot / m_columns, column = slot % m_columns;
            list->addObject(movePoint(base + F::turned(Vec2(-static_cast<float>(row) * 60,
                                                            (static_cast<float>(column) - static_cast<float>(m_columns - 1) / 2) * kSlotGap),
                                                       direction)));
            if (m_class == 2) {
                const int other = F::randomBelow(figures);
                list->addObject(movePoint(base + F::turned(Vec2(-static_cast<float>(other / m_columns) * 60,
                                                                (static_cast<float>(other % m_columns) - static_cast<float>(m_columns - 1) / 2) * kSlotGap),
                                                           direction)));
            } else if (m_class == 3) {
                list->addObject(movePoint(base + F::turned(Vec2(-static_cast<float>(slot % 2) * 60,
                                                                (static_cast<float>(slot / 2) - 0.5f) * kSlotGap),
                                                           direction)));
            }
        }
        lists.push_back(list);
    }
    spreadTo(lists);
}

void Phalanx::spreadToBu(const Vec2& origin, float angle) { spreadKind(origin, angle, 1, true); }
void Phalanx::spreadToGong(const Vec2& origin, float angle) { spreadKind(origin, angle, 2, false); }
void Phalanx::spreadToQi(const Vec2& origin, float angle, int kind) { spreadKind(origin, angle, kind, kind == 5); }
void Phalanx::spreadToChe(const Vec2& origin, float angle) { spreadKind(origin, angle, 4, true); }

// ---------------------------------------------------------------- HVRMarchArmy

HVRMarchArmy* HVRMarchArmy::create(HVRMarchInfo* march, Sprite* soldierHolder, Sprite* leaderHolder,
                                   Sprite* gathererHolder, Node* effectParent) {
    auto* army = new (std::nothrow) HVRMarchArmy();
    if (!army) return nullptr;
    return autoreleasedOrNull(army, army->init(march, soldierHolder, leaderHolder, gathererHolder, effectParent));
}

HVRMarchArmy::~HVRMarchArmy() { armyDelete(); }

bool HVRMarchArmy::init(HVRMarchInfo* march, Sprite* soldierHolder, Sprite* leaderHolder, Sprite* gathererHolder,
                        Node* effectParent) {
    if (!march) return false;
    m_march = march;
    m_marchHold = march;
    m_soldierHolder = soldierHolder;
    m_leaderHolder = leaderHolder;
    m_gathererHolder = gathererHolder;
    m_effectParent = effectParent;
    initArmy();
    return true;
}

bool HVRMarchArmy::isHaveArmy(int soldierClass) const { return m_march && getMap(*m_march).count(soldierClass) > 0; }

void HVRMarchArmy::addPhalanx(int soldierClass, int total, Node* parent) {
    Phalanx* block = Phalanx::create(soldierClass, m_angle, total, parent, m_effectParent, m_origin, m_march);
    if (!block) return;
    auto old = m_blocks.find(soldierClass);
    if (old != m_blocks.end()) old->second->deleteSoldiers();
    m_blocks[soldierClass] = block;
    m_origin.x += block->getW() + 20;
}

void HVRMarchArmy::initArmy() {
    Vec2 start, end;
    F::raisedEnds(*m_march, start, end);
    m_angle = HVRMathUtils::getAngle(start, end);
    if (m_leaderHolder && !F::pictureOrBlank(m_march->altarHeroId).empty()) addPhalanx(5, 1, m_leaderHolder.get());
    const auto& soldiers = getMap(*m_march);
    for (int soldierClass = 1; soldierClass <= 4; ++soldierClass) {
        auto it = soldiers.find(soldierClass);
        if (it != soldiers.end()) addPhalanx(soldierClass, it->second.total, m_soldierHolder.get());
    }
}

HVRAttackCityEffect* HVRMarchArmy::getCityEffect() const { return dynamic_cast<HVRAttackCityEffect*>(m_cityEffect.get()); }

void HVRMarchArmy::walk() {
    m_attackState = 0;
    for (auto& entry : m_blocks) entry.second->walk();
}

void HVRMarchArmy::attck() {
    if (m_attackState == 1) return;
    m_attackState = 1;
    attackCity();
}

void HVRMarchArmy::beAttacked() {
    if (!m_march) return;
    for (auto& [soldierClass, block] : m_blocks) block->killed(m_march->getMarchSoldierInfo(soldierClass).dead);
}

int HVRMarchArmy::citySide(float approach) {
    if ((approach >= 0 && approach < 26.56505f) || (approach >= 333.43494f && approach < 360)) return 0;
    if (approach >= 26.56505f && approach < 153.43495f) return 3;
    if (approach >= 153.43495f && approach < 243.43495f) return 2;
    return 1;
}

void HVRMarchArmy::dropCityEffect() {
    HVRAttackCityEffect* effect = getCityEffect();
    if (!effect) return;
    // Explosions under way play out the battle (10 s from its start); others go at once.
    if (effect->isPlaying()) {
        effect->runAction(Sequence::create({DelayTime::create(10 - kBlastDelay),
                                            CallFunc::create([effect] { effect->stop(); }), RemoveSelf::create()}));
    } else {
        effect->removeFromParent();
    }
    m_cityEffect = nullptr;
}

void HVRMarchArmy::attackCity() {
    HVRWorldController* world = HVRWorldController::getInstance();
    const Vec2 target = world->getViewPointByIndex(getEndIndex(*m_march)) + Vec2(0, 64);
    Vec2 start = world->getViewPointByIndex(getStartIndex(*m_march));
    if (HVRWorldController::isFourGrid(m_march->targetType)) start.y += 64;
    float approach = std::fmod(HVRMathUtils::getAngle(start, target) + 360.0f, 360.0f);
    if (!std::isfinite(approach)) approach = 0;
    static const Vec2 kOffsets[] = {Vec2(-51.2f, -25.6f), Vec2(-51.2f, 25.6f), Vec2(51.2f, 25.6f), Vec2(51.2f, -25.6f)};
    static const float kFacing[] = {235, 130, 50, 310};
    const int side = citySide(approach);
    // The figures' parent stands on the footprint crossing point.
    const Vec2 origin = target - world->getCrossPointAtCity(m_march, -1) + kOffsets[side];
    const float facing = kFacing[side];
    if (HVRAttackCityEffect* effect = HVRAttackCityEffect::create(start, m_effectParent)) {
        if (m_effectParent) m_effectParent->addChild(effect);
        m_cityEffect = effect;
    }
    auto block = [this](int soldierClass) -> Phalanx* {
        auto it = m_blocks.find(soldierClass);
        return it == m_blocks.end() ? nullptr : it->second.get();
    };
    if (Phalanx* p = block(1)) p->spreadToBu(origin, facing);
    if (Phalanx* p = block(3)) p->spreadToGong(origin, facing);
    if (Phalanx* p = block(2)) p->spreadToQi(origin, facing, 3);
    if (Phalanx* p = block(4)) p->spreadToChe(origin, facing);
    if (Phalanx* p = block(5)) p->spreadToQi(origin, facing, 5);
    const unsigned tile = static_cast<unsigned>(getStartIndex(*m_march));
    if (m_march->targetType == 1 && m_soldierHolder) {
        m_soldierHolder->scheduleOnce(
            [this, tile](float) {
                m_fireDrawn = true;
                if (HVRWorldScene* scene = HVRWorldScene::instance()) scene->addBatchItem(kFireItem, tile);
            },
            kFireDelay, kFireKey);
        const bool archers = block(3) != nullptr, riders = block(2) != nullptr, engines = block(4) != nullptr;
        m_soldierHolder->scheduleOnce(
            [this, archers, riders, engines](float) {
                if (HVRAttackCityEffect* effect = getCityEffect())
                    if (archers || riders) effect->play();
                if (!(engines || (archers && !riders))) dropCityEffect();
            },
            kBlastDelay, kBlastKey);
        return;
    }
    beAttacked();
    m_fireDrawn = true;
    if (HVRWorldScene* scene = HVRWorldScene::instance()) scene->addBatchItem(kFireItem, tile);
    dropCityEffect();
}

void HVRMarchArmy::armyDelete() {
    m_deleted = true;
    if (m_soldierHolder) {
        m_soldierHolder->unschedule(kFireKey);
        m_soldierHolder->unschedule(kBlastKey);
    }
    if (HVRAttackCityEffect* effect = getCityEffect()) {
        effect->stop();
        effect->removeFromParent();
    }
    m_cityEffect = nullptr;
    for (auto& entry : m_blocks) entry.second->deleteSoldiers();
    if (m_fireDrawn && m_march)
        if (HVRWorldScene* scene = HVRWorldScene::instance())
            scene->delBatchItem(kFireItem, static_cast<unsigned>(getStartIndex(*m_march)));
    m_fireDrawn = false;
}
