/*
 * Lays out a grid of soldiers for one army type and passes orders on to them. create fills the
 * fields before init, which reads them to pick the formation and place the soldiers.
 * playAnimation, changeDirect and hideSoldier walk the shared soldier list, while a keyed timer,
 * started by playAnimation alone, takes soldiers out of that list one at a time. hideSoldier and
 * destory stop the timer before they touch the soldiers.
 */
#include "scene/battle/BattleArmy.h"

#include "Ext/HVRMathUtils.h"

using namespace engine;

namespace {

constexpr const char* kDeathKey = "BattleArmy::handeDieSoldierHandle";

struct Formation {
    const char* picture;
    int rows, columns;
    const char* facing;
    Vec2 columnStep, rowStep;
};

// Types without a case of their own, 5 among them, get the default single soldier, whose steps
// stay zero. Type 1 has ten rows of one column, so only its rowStep has an effect.
Formation formationOf(int type) {
    switch (type) {
        case 0: return {"a010", 6, 6, "NW", {16, -8}, {-16, -8}};
        case 1: return {"a030", 10, 1, "SE", {20, -10}, {-20, -10}};
        case 2: return {"a020", 3, 3, "NW", {30, -15}, {-20, -10}};
        case 3: return {"zhanche", 1, 1, "NW", {}, {}};
        case 4: return {"a060", 6, 6, "NW", {16, -8}, {-16, -8}};
        case 6: return {"a020", 1, 1, "SE", {}, {}};
        case 7: return {"zhanche", 1, 1, "SE", {}, {}};
        default: return {"a020", 1, 1, "NW", {}, {}};
    }
}

// Seconds between two random deaths; 0: none.
float deathInterval(int type) {
    if (type == 1) return 1.0f;
    if (type == 0 || type == 4) return 0.5f;
    return 0;
}

}  // namespace

BattleArmy* BattleArmy::create(SpriteBatchNode* first, SpriteBatchNode* second, const Vec2& position, int type,
                               int variant, int jitter) {
    auto* army = new BattleArmy();
    army->m_firstBatch = first;
    army->m_secondBatch = second;
    army->m_position = position;
    army->m_type = type;
    army->m_variant = variant;
    army->m_jitter = jitter;
    return autoreleasedOrNull(army, army->init());
}

bool BattleArmy::init() {
    if (!Node::init()) return false;
    m_soldiers = Array::create();
    const Formation formation = formationOf(m_type);
    m_pictureName = formation.picture;
    m_rows = formation.rows;
    m_columns = formation.columns;
    m_facing = formation.facing;
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_columns; ++c) {
            BattleSoldier2* soldier = BattleSoldier2::create(m_secondBatch.get(), m_firstBatch.get(), m_type, m_variant, 1,
                                                             m_pictureName, m_facing, m_type == 5);
            // A soldier that can't be made leaves a gap, so the list may be shorter than rows
            // times columns.
            if (!soldier) continue;
            int jx = 0, jy = 0;
            if (m_jitter == 99) {
                jx = HVRMathUtils::getRandomInt(-20, 20);
                jy = HVRMathUtils::getRandomInt(-10, 10);
            }
            // For type 0, row 2 and column 3 give 2 * (-16, -8) + 3 * (16, -8) = (16, -40) from
            // the army's position.
            const Vec2 offset = formation.rowStep * static_cast<float>(r) + formation.columnStep * static_cast<float>(c);
            soldier->setSoldierPosition(m_position + offset + Vec2(static_cast<float>(jx), static_cast<float>(jy)));
            soldier->setAnchorPoint(Vec2(0.5f, 0.5f));
            addChild(soldier);
            soldier->playAnimation(ACTION_STAND, 0, nullptr, 0);
            m_soldiers->addObject(soldier);
        }
    }
    return true;
}

// A status and mode without a branch give the soldiers no order, yet the deaths still restart. In
// attack mode 1 every soldier is handed the same callback.
void BattleArmy::playAnimation(ActionStatus status, float, CallFunc* callback, int, int mode) {
    for (Ref* object : *m_soldiers) {
        auto* soldier = static_cast<BattleSoldier2*>(object);
        if (status == ACTION_ATTACK && mode == 0) {
            soldier->playAnimation(ACTION_ATTACK, HVRMathUtils::getRandom(0.1f, 1.2f), nullptr, 0);
        } else if (status == ACTION_ATTACK && mode == 1) {
            soldier->playAnimation(ACTION_ATTACK, 0, callback, 1);
        } else if (status == ACTION_MOVE && mode == 0) {
            const int dx = HVRMathUtils::getRandomInt(-50, 50);
            const int dy = HVRMathUtils::getRandomInt(-40, 40);
            const int ds = HVRMathUtils::getRandomInt(-10, 5);
            const Vec2 p1(static_cast<float>(2120 + dx), static_cast<float>(730 + dy));
            // With dx = 10 and dy = -20 the path runs through (2130, 710) and (1830, 860).
            const Vec2 p2(p1.x - 300, p1.y + 150);
            soldier->moveToPosition({p1, p2}, 0, static_cast<float>(45 + ds));
        } else if (status == ACTION_MOVE && mode == 1) {
            soldier->moveToPosition({soldier->getSoldierPosition() + Vec2(200, -100)}, 0, 0);
        }
    }
    restartDeaths();
}

void BattleArmy::restartDeaths() {
    // Dropping the old timer first makes each new order wait a full interval again before the next
    // death; types with interval 0 end up with no timer.
    unschedule(kDeathKey);
    const float interval = deathInterval(m_type);
    if (interval > 0) schedule([this](float dt) { handeDieSoldierHandle(dt); }, interval, kDeathKey);
}

void BattleArmy::changeDirect(const std::string& facing, bool play) {
    m_facing = facing;
    for (Ref* object : *m_soldiers) static_cast<BattleSoldier2*>(object)->changeDirect(facing, play);
}

void BattleArmy::hideSoldier(float seconds) {
    unschedule(kDeathKey);
    for (Ref* object : *m_soldiers) static_cast<BattleSoldier2*>(object)->removeFromBatchNode(seconds);
}

void BattleArmy::destory() {
    unschedule(kDeathKey);
    for (Ref* object : *m_soldiers) static_cast<BattleSoldier2*>(object)->removeFromParentAndCleanup(true);
    m_soldiers->removeAllObjects();
}

void BattleArmy::handeDieSoldierHandle(float) {
    const int n = static_cast<int>(m_soldiers->count());
    // The cast cuts the fraction: with 6 soldiers a draw of 3.7 picks index 3. For an empty list
    // the range is 0 to -1 and the cast can still give 0, so n is tested as well; the timer runs
    // on and its calls just return.
    const int index = static_cast<int>(HVRMathUtils::getRandom(0, static_cast<float>(n - 1)));
    if (index < 0 || n == 0 || index >= n) return;
    // The list holds the last reference the army keeps; the node tree keeps the other.
    HVRSafeObject<BattleSoldier2> soldier(static_cast<BattleSoldier2*>(m_soldiers->objectAtIndex(static_cast<size_t>(index))));
    soldier->playDie();
    m_soldiers->removeObjectAtIndex(static_cast<size_t>(index));
}
